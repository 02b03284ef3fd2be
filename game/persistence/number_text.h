#pragma once

// Leading decimal integers of stored text, read as atoi/atoll read them (leading white space, an
// optional sign, digits; 0 when there are none) but clamped to the type's range instead of
// overflowing. A null text reads as 0.
int parseIntClamped(const char* text);
long long parseLongLongClamped(const char* text);
