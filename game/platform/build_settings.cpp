/*
 * Returns the package identifier and the store addresses from macros set at build time, and joins
 * the addresses into the share text.
 */
#include "game/platform/build_settings.h"

const char* packageIdentifier() {
    return MILKATOS_PACKAGE_ID;
}
const char* storeUrlAndroid() {
    return MILKATOS_STORE_URL_ANDROID;
}
const char* storeUrlIOS() {
    return MILKATOS_STORE_URL_IOS;
}

std::string storeLinksText() {
    return std::string(" \nAndroid ") + storeUrlAndroid() + " \niPhone " + storeUrlIOS();
}
