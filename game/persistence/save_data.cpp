#include "game/persistence/save_data.h"

#include <tinyxml2.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/data/file_utils.h"
#include "game/persistence/number_text.h"
#include "game/persistence/signed_file_write.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

SaveData* SaveData::m_spUserDefault = nullptr;
std::string SaveData::m_sFilePath;
std::string SaveData::m_sSignaturePath;
bool SaveData::m_sbIsFilePathInitialized = false;
std::string SaveData::m_sKnownText;
bool SaveData::m_sbKnown = false;
engine::KnownContent SaveData::m_sVerified;
bool SaveData::m_sbUnsaved = false;

SaveData::SaveData() {
    m_spUserDefault = nullptr;
}

SaveData::~SaveData() {
    m_spUserDefault = nullptr;
}

SaveData* SaveData::sharedSaveData() {
    initXMLFilePath();
    // A store waiting in memory for the folder is written whole by the next set.
    if (!m_sbUnsaved && !isXMLFileExist()) createXMLFile();
    if (!m_spUserDefault) m_spUserDefault = new SaveData();
    return m_spUserDefault;
}

void SaveData::purgeSharedSaveData() {
    // The instance holds no data, but it is ours: freeing it keeps the leak checker quiet.
    delete m_spUserDefault;
    m_spUserDefault = nullptr;
}

void SaveData::purge() {
    purgeSharedSaveData();
    m_sFilePath.clear();
    m_sSignaturePath.clear();
    m_sbIsFilePathInitialized = false;
    m_sKnownText.clear();
    m_sbKnown = false;
    m_sVerified.forget();
    m_sbUnsaved = false;
}

bool SaveData::isXMLFileExist() {
    initXMLFilePath();
    return m_sbIsFilePathInitialized && ::access(m_sFilePath.c_str(), R_OK) == 0;
}

void SaveData::initXMLFilePath() {
    const engine::FileUtils& files = engine::FileUtils::shared();
    // With no folder yet the store lives in memory; the first folder given is its place.
    if (m_sbIsFilePathInitialized || !files.hasWritablePath()) return;
    m_sFilePath = files.getWritablePath() + kFileName;
    m_sSignaturePath = files.getWritablePath() + "." + kFileName;
    m_sbIsFilePathInitialized = true;
    // The launch finishes what a killed write left half done.
    recoverSignedFile(m_sFilePath, getSignatureFilePath());
}

// Empty until initXMLFilePath has run; this getter does not set the path itself.
const std::string& SaveData::getXMLFilePath() {
    return m_sFilePath;
}

std::string SaveData::getSignatureFilePath() {
    return m_sSignaturePath;
}

std::vector<std::string> SaveData::filePaths() {
    return {m_sFilePath, m_sSignaturePath};
}

bool SaveData::saveDocument(const XMLDocument& doc) {
    // With no FILE given, the printer collects the text in memory, so the same bytes can be
    // signed, written and remembered.
    tinyxml2::XMLPrinter printer(nullptr, false);
    doc.Print(&printer);
    return saveText(printer.CStr());
}

bool SaveData::saveText(const std::string& text) {
    initXMLFilePath();
    if (!m_sbIsFilePathInitialized) return false;
    if (!writeSignedFile(m_sFilePath, getSignatureFilePath(), text)) return false;
    m_sKnownText = text;
    m_sbKnown = true;
    m_sbUnsaved = false;
    m_sVerified.remember(text, filePaths());
    return true;
}

void SaveData::flush() {
    // A refused retry leaves m_sbUnsaved set, so a later flush or set tries again.
    if (m_sbUnsaved) saveText(m_sKnownText);
}

std::string SaveData::currentText() {
    initXMLFilePath();
    if (m_sbUnsaved || !m_sbIsFilePathInitialized)
        return m_sbKnown ? m_sKnownText : emptyDocumentText();
    // Files that nothing has written or replaced since they were verified (or written) hold what
    // they held then: the test would read and hash the same bytes again.
    if (m_sbKnown && m_sVerified.vouchesFor(m_sKnownText, filePaths())) return m_sKnownText;
    // Data that fails its signature is never read: the store is reset, and while the folder
    // refuses the reset the empty store stands in memory.
    if (testSignedFile(m_sFilePath, getSignatureFilePath()) || createXMLFile()) {
        std::vector<uint8_t> bytes;
        if (engine::FileUtils::shared().getFileData(m_sFilePath, bytes)) {
            m_sKnownText.assign(bytes.begin(), bytes.end());
            m_sbKnown = true;
            // The signature was tested before the read: a file changed in between is caught at
            // the next access, whose stamps differ.
            m_sVerified.remember(m_sKnownText, filePaths());
            return m_sKnownText;
        }
    } else if (isXMLFileExist()) {
        return emptyDocumentText();
    }
    // A file that is gone and cannot be made again (its folder removed), or cannot be read, is
    // no reason to forget what was read or written last.
    return m_sbKnown ? m_sKnownText : emptyDocumentText();
}

void SaveData::dropTextOutsideTheRoot(XMLDocument& doc) {
    for (tinyxml2::XMLNode* node = doc.FirstChild(); node;) {
        tinyxml2::XMLNode* next = node->NextSibling();
        if (node->ToText()) doc.DeleteChild(node);
        node = next;
    }
}

XMLDocument* SaveData::emptyDocument(XMLDocument& doc) {
    doc.InsertEndChild(doc.NewDeclaration());
    doc.InsertEndChild(doc.NewElement(kRootName));
    return &doc;
}

std::string SaveData::emptyDocumentText() {
    XMLDocument doc;
    tinyxml2::XMLPrinter printer(nullptr, false);
    emptyDocument(doc)->Print(&printer);
    return printer.CStr();
}

bool SaveData::createXMLFile() {
    initXMLFilePath();
    XMLDocument doc;
    return saveDocument(*emptyDocument(doc));
}

XMLElement* SaveData::getXMLNodeForKey(const char* key, XMLElement** root,
                                       std::unique_ptr<XMLDocument>* doc) {
    *root = nullptr;
    if (!key) return nullptr;
    *doc = std::make_unique<XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    const std::string text = currentText();
    if ((*doc)->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS ||
        !(*doc)->FirstChildElement()) {
        // A signed file that holds no store (no XML, or no root element to hold a key) is reset
        // as a bad signature is: otherwise every later set would rewrite it as it is, and drop
        // its key.
        createXMLFile();
        (*doc)->Clear();
        emptyDocument(**doc);
    }
    dropTextOutsideTheRoot(**doc);
    *root = (*doc)->FirstChildElement();
    if (!*root) return nullptr;
    for (XMLElement* node = (*root)->FirstChildElement(); node; node = node->NextSiblingElement()) {
        if (std::strcmp(node->Name(), key) == 0) return node;
    }
    return nullptr;
}

bool SaveData::getTextForKey(const char* key, std::string& text) {
    XMLElement* root = nullptr;
    std::unique_ptr<XMLDocument> doc;
    XMLElement* node = getXMLNodeForKey(key, &root, &doc);
    // An element without a text child counts as absent, so a key stored with empty text reads back
    // as the caller's default.
    if (!node || !node->FirstChild() || !node->FirstChild()->Value()) return false;
    // Copied out because the document and its nodes are destroyed on return.
    text = node->FirstChild()->Value();
    return true;
}

void SaveData::keepUnsaved(const XMLDocument& doc, const char* key) {
    if (!m_sbUnsaved && !m_sbIsFilePathInitialized) {
        engine::logWarning(
            "there is no save folder; %s and what follows are kept in memory until one is given",
            key);
    } else if (!m_sbUnsaved) {
        engine::logWarning(
            "the save file %s could not be written; %s and what follows are kept in memory "
            "until a save succeeds",
            m_sFilePath.c_str(), key);
    }
    tinyxml2::XMLPrinter printer(nullptr, false);
    doc.Print(&printer);
    m_sKnownText = printer.CStr();
    m_sbKnown = true;
    m_sbUnsaved = true;
}

void SaveData::setValueForKey(const char* key, const char* value) {
    if (!key || !value) return;
    XMLElement* root = nullptr;
    std::unique_ptr<XMLDocument> doc;
    XMLElement* node = getXMLNodeForKey(key, &root, &doc);
    if (node) {
        // The value is the element's whole content: whatever else it held (an element, a
        // comment) goes.
        node->DeleteChildren();
        node->InsertEndChild(doc->NewText(value));
    } else if (root) {
        XMLElement* element = doc->NewElement(key);
        root->InsertEndChild(element);
        element->InsertEndChild(doc->NewText(value));
    }
    if (!saveDocument(*doc)) {
        keepUnsaved(*doc, key);
        return;
    }
    if (root && engine::EventLog::isOn()) {
        engine::EventLog::write("save " + engine::EventLog::quote(key) + " " +
                                engine::EventLog::quote(value));
    }
}

std::string SaveData::getStringForKey(const char* key) {
    return getStringForKey(key, "");
}

std::string SaveData::getStringForKey(const char* key, const std::string& defaultValue) {
    std::string text;
    return getTextForKey(key, text) ? text : defaultValue;
}

bool SaveData::getBoolForKey(const char* key) {
    return getBoolForKey(key, false);
}

bool SaveData::getBoolForKey(const char* key, bool defaultValue) {
    std::string text;
    // The default covers only an absent or empty value: stored text such as 1 or TRUE gives false
    // even when the default is true.
    return getTextForKey(key, text) ? text == "true" : defaultValue;
}

int SaveData::getIntegerForKey(const char* key) {
    return getIntegerForKey(key, 0);
}

int SaveData::getIntegerForKey(const char* key, int defaultValue) {
    std::string text;
    // Stored text without leading digits gives 0, not the default; 12abc gives 12.
    return getTextForKey(key, text) ? parseIntClamped(text.c_str()) : defaultValue;
}

long long SaveData::getLongLongForKey(const char* key) {
    return getLongLongForKey(key, 0);
}

long long SaveData::getLongLongForKey(const char* key, long long defaultValue) {
    std::string text;
    return getTextForKey(key, text) ? parseLongLongClamped(text.c_str()) : defaultValue;
}

double SaveData::getDoubleForKey(const char* key) {
    return getDoubleForKey(key, 0.0);
}

double SaveData::getDoubleForKey(const char* key, double defaultValue) {
    std::string text;
    // strtod expects the decimal point of the current C locale, the one snprintf writes in
    // setDoubleForKey, so the locale must be the same for both.
    return getTextForKey(key, text) ? std::strtod(text.c_str(), nullptr) : defaultValue;
}

float SaveData::getFloatForKey(const char* key) {
    return getFloatForKey(key, 0.0f);
}

float SaveData::getFloatForKey(const char* key, float defaultValue) {
    // Widening the float default to double and narrowing it back loses nothing, so an absent key
    // returns exactly the default.
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

void SaveData::setStringForKey(const char* key, const std::string& value) {
    if (!key) return;
    // Passing a C string ends the value at its first NUL character.
    setValueForKey(key, value.c_str());
}

void SaveData::setBoolForKey(const char* key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

void SaveData::setIntegerForKey(const char* key, int value) {
    if (!key) return;
    char buffer[kNumberBufferSize] = {};
    std::snprintf(buffer, sizeof buffer, "%d", value);
    setValueForKey(key, buffer);
}

void SaveData::setLongLongForKey(const char* key, long long value) {
    if (!key) return;
    char buffer[kNumberBufferSize] = {};
    // The longest value, -9223372036854775808, takes 20 characters and a terminator, so it fits
    // the buffer.
    std::snprintf(buffer, sizeof buffer, "%lld", value);
    setValueForKey(key, buffer);
}

void SaveData::setDoubleForKey(const char* key, double value) {
    if (!key) return;
    char buffer[kNumberBufferSize] = {};
    // Digits past the sixth decimal are rounded away: 0.0000001 is stored as 0.000000 and reads
    // back as 0.
    std::snprintf(buffer, sizeof buffer, "%f", value);
    setValueForKey(key, buffer);
}

void SaveData::setFloatForKey(const char* key, float value) {
    setDoubleForKey(key, static_cast<double>(value));
}
