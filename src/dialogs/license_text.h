// The end-user agreement of the program, as the agreement dialog lists it.
#pragma once

#include <array>

// One entry per line, first line first. Titles are centred and body lines indented by leading
// spaces, for a fixed-pitch list about 66 characters wide.
constexpr int kLicenseLines = 62;
const std::array<const char*, kLicenseLines>& LicenseText();
