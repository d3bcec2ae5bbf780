#pragma once

// The maker of the program, as its header and About window name it.
inline constexpr const char *kMakerName = "Vestrel软件";
// The maker's web site: every link of the program opens this address.
inline constexpr const char *kMakerAddress = "http://www.vestrel.com";
