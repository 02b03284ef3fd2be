#pragma once

#include <string>

// Settings fixed when the game is built (CMake cache variables), never literals in the code.
const char* packageIdentifier();
const char* storeUrlAndroid();
const char* storeUrlIOS();
// " \nAndroid URL \niPhone URL": the store links the share texts end with.
std::string storeLinksText();
