#pragma once

// Settings fixed when the game is built (CMake cache variables), never literals in the code.
const char* packageIdentifier();
const char* storeUrlAndroid();
const char* storeUrlIOS();
