// Text from outside the program (a file name, an argument) made safe to show in a message.
#pragma once

#include <string>
#include <string_view>

// The text with every control character but the line break written as \xNN: the C0 controls
// (ESC, VT, FF, CR, TAB, ...), DEL, the C1 controls U+0080 to U+009F and every byte that is not
// part of well-formed UTF-8. A message that shows it cannot drive a terminal. Everything else,
// printable UTF-8 included, is kept as it is.
std::string Printable(std::string_view text);
