// The standard output of both programs' commands. Once a write to stdout has failed, the C library keeps
// only a flag, and the closing flush, with nothing left to write, succeeds: the reason is lost.
// This stream on the same descriptor keeps the reason of its first failed write.
#pragma once

#include <cstdio>
#include <string>

// The stream every command prints to.
std::FILE* StandardOutput();

// Writes out what the stream still holds; empty when everything reached the standard output,
// else the message that says why it did not.
std::string FinishStandardOutput();
