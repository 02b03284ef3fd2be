#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/known_content.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

// The signed XML key-value store of the player's progress, "savedata.xml" in the writable
// folder with its signature "." + that name beside it. Every get and set verifies the file first
// (a file that fails its signature is reset to empty): by its signature, or, when neither file
// has been written or replaced since the last signature that passed or the last write (device,
// inode, size and times unchanged), by that; every set rewrites and re-signs the file. A folder
// that refuses a write loses nothing, whatever the store's state (even before its first read, or
// while a reset is refused): the store is kept in memory, read from there, and written out whole at
// the next set or flush that succeeds; one warning says so. The last document read or written also
// stands in for a file that is gone and cannot be made again, or cannot be read. Keys are
// NUL-terminated; a null key reads the default and writes nothing. Main thread.
class SaveData {
  public:
    // Fixes the file path on the first call made once there is a writable folder (until then the
    // store lives in memory only); recreates the save file empty when it is missing, unless a
    // refused store waits in memory.
    static SaveData* sharedSaveData();
    static void purgeSharedSaveData();
    // Also forgets the file path, so the next sharedSaveData() follows the current writable
    // folder: for tests and the runner.
    static void purge();

    static bool isXMLFileExist();
    static void initXMLFilePath();
    static const std::string& getXMLFilePath();
    // The signature file's path, in the same folder as the save file's; both empty until fixed.
    static std::string getSignatureFilePath();
    // Replaces the save file with an empty document and signs it; true when the document and its
    // signature are both in place.
    static bool createXMLFile();
    // Writes the store kept in memory since a refused write, if any; every other set has reached
    // the disk already.
    void flush();

    std::string getStringForKey(const char* key);
    std::string getStringForKey(const char* key, const std::string& defaultValue);
    // True only for the exact text "true".
    bool getBoolForKey(const char* key);
    bool getBoolForKey(const char* key, bool defaultValue);
    int getIntegerForKey(const char* key);
    int getIntegerForKey(const char* key, int defaultValue);
    long long getLongLongForKey(const char* key);
    long long getLongLongForKey(const char* key, long long defaultValue);
    double getDoubleForKey(const char* key);
    double getDoubleForKey(const char* key, double defaultValue);
    float getFloatForKey(const char* key);
    float getFloatForKey(const char* key, float defaultValue);

    void setStringForKey(const char* key, const std::string& value);
    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setLongLongForKey(const char* key, long long value);
    // Fixed notation with six decimals, at most 49 characters.
    void setDoubleForKey(const char* key, double value);
    void setFloatForKey(const char* key, float value);

    static constexpr const char* kFileName = "savedata.xml";
    static constexpr const char* kRootName = "saveDataRoot";
    // Formatted numbers are cut to this buffer, terminator included.
    static constexpr size_t kNumberBufferSize = 50;

  private:
    SaveData();
    ~SaveData();

    // The key's element or null. Hands out the parsed document and its root element (unless the
    // key is null); a store that holds no root element is reset first.
    static tinyxml2::XMLElement* getXMLNodeForKey(const char* key, tinyxml2::XMLElement** root,
                                                  std::unique_ptr<tinyxml2::XMLDocument>* doc);
    static void setValueForKey(const char* key, const char* value);
    // The stored text of the key; false when it is absent or empty.
    static bool getTextForKey(const char* key, std::string& text);
    // Writes the document and its signature as a pair; true when both are in place.
    static bool saveDocument(const tinyxml2::XMLDocument& doc);
    static bool saveText(const std::string& text);
    // A refused write: the document waits in memory; the first refusal of a run of them warns.
    static void keepUnsaved(const tinyxml2::XMLDocument& doc, const char* key);
    // The store as it stands: the unsaved one in memory, else the file (reset when it fails its
    // signature, in memory when the reset is refused), else the last one known, else empty.
    static std::string currentText();
    // Text beside the root holds nothing of the store, and the XML library cannot read back
    // what it prints of text that ends a document.
    static void dropTextOutsideTheRoot(tinyxml2::XMLDocument& doc);
    // The declaration and the empty root, added to `doc`.
    static tinyxml2::XMLDocument* emptyDocument(tinyxml2::XMLDocument& doc);
    static std::string emptyDocumentText();

    static SaveData* m_spUserDefault;
    static std::string m_sFilePath;
    static std::string m_sSignaturePath;
    static bool m_sbIsFilePathInitialized;
    // The last document read or written, and whether it is newer than the file.
    static std::string m_sKnownText;
    static bool m_sbKnown;
    static bool m_sbUnsaved;
    // The files as they were when their signature last passed or they were written.
    static engine::KnownContent m_sVerified;
    static std::vector<std::string> filePaths();
};
