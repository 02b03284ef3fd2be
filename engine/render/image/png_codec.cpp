#include "engine/render/image/png_codec.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace engine {
namespace {

constexpr size_t kSignatureBytes = 8;
// Deflate expands its input at most 1032 times, and 1-bit pixels become 32 bits of RGBA: data
// that promises more picture than this cannot hold it.
constexpr size_t kMostPictureBytesPerDataByte = 1032 * 32;
constexpr size_t kMessageBytes = 200;

// libpng reports a fault by calling back and never returning: the callback copies the message
// here and jumps back to the setjmp in the frame that called libpng. A warning often says more
// than the fault that follows it ("Image width exceeds user limit", then "Invalid IHDR data").
struct Fault {
    char message[kMessageBytes] = {};
    char warning[kMessageBytes] = {};

    std::string describe() const {
        std::string text = message;
        if (warning[0]) text += std::string(" (") + warning + ")";
        return text;
    }
};

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    auto* fault = static_cast<Fault*>(png_get_error_ptr(png));
    std::snprintf(fault->message, sizeof fault->message, "%s", message ? message : "");
    png_longjmp(png, 1);
}

// Warnings (an unusual colour profile, a damaged ancillary chunk that is skipped) leave the
// picture readable; the last is kept in case a fault follows.
void onWarning(png_structp png, png_const_charp message) {
    auto* fault = static_cast<Fault*>(png_get_error_ptr(png));
    std::snprintf(fault->warning, sizeof fault->warning, "%s", message ? message : "");
}

struct Source {
    const uint8_t* data;
    size_t size;
    size_t at;
};

void readSource(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (source->size - source->at < count) png_error(png, "the data ends early");
    std::memcpy(out, source->data + source->at, count);
    source->at += count;
}

void appendToVector(png_structp png, png_bytep bytes, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    // No exception may cross libpng's C frames.
    bool stored = true;
    try {
        out->insert(out->end(), bytes, bytes + count);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    if (!stored) png_error(png, "out of memory");
}

void flushNothing(png_structp) {}

struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStructs() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

struct WriteStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~WriteStructs() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// Asks libpng for 8-bit RGBA whatever the file holds; the number of passes over the rows.
int askForRgba(png_structp png, png_infop info) {
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);  // palette → RGB, grey below 8 bits → 8 bits, tRNS → alpha
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return passes;
}

// Only objects without destructors live in this frame: libpng leaves it by longjmp. Memory is
// set aside for as much of the picture as the data can hold, and the rows of a file that is
// not interlaced are taken as they come, so that a header claiming a huge picture costs memory
// only for the rows the data really holds.
bool readRows(png_structp png, png_infop info, Source& source, RgbaImage& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &source, readSource);
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_read_info(png, info);
    const int passes = askForRgba(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_bit_depth(png, info) != 8 || png_get_channels(png, info) != 4 ||
        png_get_rowbytes(png, info) != static_cast<size_t>(width) * RgbaImage::kBytesPerPixel)
        png_error(png, "unsupported pixel layout");
    image.width = width;
    image.height = height;
    if (passes > 1) {
        image.pixels.assign(image.rowBytes() * static_cast<size_t>(height), 0);
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < height; ++y) png_read_row(png, image.row(y), nullptr);
        }
    } else {
        image.pixels.reserve(std::min(image.rowBytes() * static_cast<size_t>(height),
                                      source.size * kMostPictureBytesPerDataByte));
        for (int y = 0; y < height; ++y) {
            image.pixels.resize(image.rowBytes() * static_cast<size_t>(y + 1));
            png_read_row(png, image.row(y), nullptr);
        }
    }
    return true;
}

bool writeRows(png_structp png, png_infop info, const RgbaImage& image, std::vector<uint8_t>& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, appendToVector, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, image.row(y));
    png_write_end(png, info);
    return true;
}

bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string* error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return fail(error, "cannot open \"" + path + "\": " + std::strerror(errno));
    uint8_t chunk[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return fail(error, "cannot read \"" + path + "\"");
    return true;
}

}  // namespace

bool encodePng(const RgbaImage& image, std::vector<uint8_t>& out, std::string* error) {
    out.clear();
    if (image.empty() || image.pixels.size() != image.rowBytes() * image.height)
        return fail(error, "the image is empty or its pixels do not match its size");
    Fault fault;
    WriteStructs structs;
    structs.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &fault, onError, onWarning);
    if (structs.png) structs.info = png_create_info_struct(structs.png);
    if (!structs.info) return fail(error, "libpng cannot start");
    if (!writeRows(structs.png, structs.info, image, out))
        return fail(error, "libpng: " + fault.describe());
    return true;
}

bool decodePng(const uint8_t* data, size_t size, RgbaImage& image, std::string* error) {
    image = RgbaImage();
    if (size < kSignatureBytes || png_sig_cmp(data, 0, kSignatureBytes) != 0)
        return fail(error, "not a PNG file");
    Fault fault;
    Source source{data, size, 0};
    bool decoded = false;
    try {
        ReadStructs structs;
        structs.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &fault, onError, onWarning);
        if (structs.png) structs.info = png_create_info_struct(structs.png);
        if (!structs.info) return fail(error, "libpng cannot start");
        decoded = readRows(structs.png, structs.info, source, image);
    } catch (const std::bad_alloc&) {
        std::snprintf(fault.message, sizeof fault.message, "out of memory");
    }
    if (decoded) return true;
    image = RgbaImage();
    return fail(error, "broken PNG data: " + fault.describe());
}

bool readPngFile(const std::string& path, RgbaImage& image, std::string* error) {
    image = RgbaImage();
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes, error)) return false;
    std::string why;
    if (decodePng(bytes.data(), bytes.size(), image, &why)) return true;
    return fail(error, "\"" + path + "\": " + why);
}

bool writePngFile(const std::string& path, const RgbaImage& image, std::string* error) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!encodePng(image, bytes, &why)) return fail(error, "cannot write \"" + path + "\": " + why);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return fail(error, "cannot write \"" + path + "\": " + std::strerror(errno));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        return fail(error, "cannot write \"" + path + "\": " + std::strerror(errno));
    return true;
}

}  // namespace engine
