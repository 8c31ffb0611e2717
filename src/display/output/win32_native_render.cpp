/*
 * Loads a metafile stored in the document, enhanced or Windows, and plays it on a device context.
 * The bytes come from the document stream and pass a checker before a handle is made; the bounds
 * and units per inch found on the way describe the page. playIntoDib loads on demand, plays
 * through playIntoRect and keeps a copy of the drawn area, which a later combining pass merges
 * into its output, even after reset. A Windows metafile sized by its own window extent is played
 * record by record, others are converted to enhanced ones first. record_ is borrowed and must
 * outlive the player.
 */
#include "display/output/win32_native_render.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>

#include "display/output/output_context.h"
#include "display/output/stored_metafile_check.h"
#include "display/output/windows_metafile_layout.h"
#include "figeng/messages.h"
#include "foundation/error/exception.h"
#include "foundation/io/record_reader.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "gdi/gdi_layer.h"
#include "gdi/scoped_state.h"
#include "vmkdu/vmkdu.h"

namespace kes {

namespace {

// Enhanced-metafile header fields.
constexpr uint32_t kEnhHeaderSize = 108;
constexpr size_t kFrameOffset = 24;
constexpr size_t kSignatureOffset = 40;
constexpr size_t kBytesOffset = 48;
constexpr size_t kDevicePixelsOffset = 72;
constexpr size_t kDeviceMillimetresOffset = 80;
constexpr uint32_t kEnhSignature = 0x464D4520;

// Windows metafile: the placeable header, the 8-byte prefix and the metafile header.
constexpr uint32_t kPlaceableSize = 22;
constexpr size_t kPlaceableBoxOffset = 6;
constexpr size_t kPlaceableInchOffset = 14;
constexpr uint32_t kPrefixSize = 8;
constexpr int32_t kDefaultInch = 576;
constexpr int32_t kDefaultBoxExtent = 1000;

/// Functions above this are not played.
constexpr uint16_t kLastPlayedFunction = 0xFFF;

std::span<const std::byte> asBytes(const std::vector<uint8_t>& v) { return std::as_bytes(std::span(v)); }

int32_t scaled(int64_t units, int64_t value, int64_t divisor) {
    return saturateToInt32(units * value / divisor);
}

}  // namespace

Win32NativeRender::Win32NativeRender(DisplayRecord* record) : record_(record) {}

Win32NativeRender::~Win32NativeRender() {
    deleteKeptImage();
    deleteMetafile();
}

void Win32NativeRender::reset(DisplayRecord* record) {
    // Must come before record_ changes, because isEnhanced reads the old record's document type to
    // choose the matching delete call. The kept image is left in place for a combining pass that
    // follows.
    deleteMetafile();
    record_ = record;
    bounds_ = target_ = RECT{};
    width_ = height_ = 0;
    directionX_ = directionY_ = 1;
    unitsPerInchX_ = unitsPerInchY_ = 0;
    background_ = 0;
    picture_ = Picture{};
    sizeFromWindowExtent_ = false;
}

bool Win32NativeRender::isEnhanced() const {
    // A converted Windows metafile counts as enhanced although the document type still says
    // otherwise, since this answer selects the delete and play calls for handle_.
    return converted_ || (record_ && DocumentType(record_->documentType) == DocumentType::EnhancedMetafile);
}

void Win32NativeRender::deleteMetafile() {
    if (handle_) {
        if (isEnhanced())
            DeleteEnhMetaFile(static_cast<HENHMETAFILE>(handle_));
        else
            DeleteMetaFile(static_cast<HMETAFILE>(handle_));
    }
    handle_ = nullptr;
    converted_ = false;
    bits_.clear();
    bits_.shrink_to_fit();
}

void Win32NativeRender::deleteKeptImage() {
    // The context goes first: a bitmap still selected into a context cannot be deleted.
    if (keptContext_) RXCall<RXDc::DeleteDC>(keptContext_);
    keptContext_ = nullptr;
    if (keptBitmap_) DeleteObject(keptBitmap_);
    keptBitmap_ = nullptr;
}

// Returns 0 when the whole buffer was filled, the stream's own status when it failed, and
// kShortRead for a missing stream or too few bytes.
uint32_t Win32NativeRender::readAt(uint32_t offset, std::span<uint8_t> buffer) {
    DocumentStream* stream = record_ ? record_->documentStream : nullptr;
    if (!stream) return kShortRead;
    if (const uint32_t status = stream->seek(0, offset)) return status;
    const auto count = static_cast<uint32_t>(buffer.size());
    uint32_t got = 0;
    if (const uint32_t status = stream->read(buffer.data(), count, &got)) return status;
    return got < count ? kShortRead : 0;
}

bool Win32NativeRender::readUpTo(uint32_t offset, uint32_t size, std::vector<uint8_t>& out) {
    constexpr uint32_t kChunk = 1u << 16;
    out.clear();
    DocumentStream* stream = record_ ? record_->documentStream : nullptr;
    if (!stream || stream->seek(0, offset) != 0) return false;
    while (out.size() < size) {
        // Growing by at most 65536 bytes at a time ties the memory used to what the stream
        // delivers, not to a size field read from the file. For 100000 bytes the requests are
        // 65536 and 34464.
        const uint32_t want = std::min<uint32_t>(kChunk, size - uint32_t(out.size()));
        const size_t at = out.size();
        out.resize(at + want);
        uint32_t got = 0;
        if (stream->read(out.data() + at, want, &got) != 0) return false;
        out.resize(at + std::min(got, want));
        // A stream that ends early is not a failure here; callers compare the size they got with
        // the size they need.
        if (got < want) break;
    }
    return true;
}

bool Win32NativeRender::loadMetafile() {
    if (handle_) return true;
    if (!record_) return false;
    return DocumentType(record_->documentType) == DocumentType::EnhancedMetafile ? loadEnhMetafile()
                                                                                 : loadWindowsMetafile();
}

void Win32NativeRender::setBounds(const RECT& box, int32_t unitsX, int32_t unitsY) {
    bounds_ = box;
    target_ = box;
    // Width and height are magnitudes, and a reversed axis shows in the direction instead: a box
    // from 100 to 20 gives width 80 and direction -1.
    width_ = saturateToInt32(std::llabs(int64_t{box.right} - box.left));
    height_ = saturateToInt32(std::llabs(int64_t{box.bottom} - box.top));
    directionX_ = box.right < box.left ? -1 : 1;
    directionY_ = box.bottom < box.top ? -1 : 1;
    unitsPerInchX_ = unitsX;
    unitsPerInchY_ = unitsY;
}

bool Win32NativeRender::loadEnhMetafile() {
    std::vector<uint8_t> header(kEnhHeaderSize);
    if (readAt(0, header) != 0) return false;
    const RecordReader h(asBytes(header));
    // Failed reads return false, while a header with the wrong contents throws, so callers must be
    // ready for both.
    if (h.u32(kSignatureOffset) != kEnhSignature) throwError(ERROR_INVALID_STATE, "not an enhanced metafile");
    const uint32_t size = h.u32(kBytesOffset);
    const int32_t millimetresX = h.i32(kDeviceMillimetresOffset);
    const int32_t millimetresY = h.i32(kDeviceMillimetresOffset + 4);
    if (size < kEnhHeaderSize || millimetresX == 0 || millimetresY == 0)
        throwError(ERROR_INVALID_STATE, "malformed enhanced metafile header");
    std::vector<uint8_t> bits;
    if (!readUpTo(0, size, bits) || bits.size() < size) return false;
    // Device pixels over millimetres become units per inch: 1920 pixels across 508 mm give 1920 x
    // 254 / 508 / 10 = 96. A frame edge at 2540, which is one inch, then lands on 96.
    const int32_t unitsX = saturateToInt32(int64_t{h.i32(kDevicePixelsOffset)} * 254 / millimetresX / 10);
    const int32_t unitsY = saturateToInt32(int64_t{h.i32(kDevicePixelsOffset + 4)} * 254 / millimetresY / 10);
    // The frame is in hundredths of a millimetre.
    const RECT box{scaled(unitsX, h.i32(kFrameOffset), 2540), scaled(unitsY, h.i32(kFrameOffset + 4), 2540),
                   scaled(unitsX, h.i32(kFrameOffset + 8), 2540),
                   scaled(unitsY, h.i32(kFrameOffset + 12), 2540)};
    // No player, the system's or ours, sees records that would take it outside the metafile.
    CheckedMetafile checked = checkEnhancedMetafile(bits);
    if (checked.refused()) return false;
    setBounds(box, unitsX, unitsY);
    handle_ = SetEnhMetaFileBits(UINT(checked.bits.size()), checked.bits.data());
    if (!handle_) return false;
    bits_ = std::move(checked.bits);
    return true;
}

bool Win32NativeRender::loadWindowsMetafile() {
    uint32_t prefix = 0;
    std::vector<uint8_t> placeable(kPlaceableSize);
    switch (DocumentType(record_->documentType)) {
        case DocumentType::PlaceableMetafile:
            if (readAt(0, placeable) != 0) return false;
            prefix = kPlaceableSize;
            break;
        case DocumentType::PrefixedMetafile:
            prefix = kPrefixSize;
            break;
        default:
            break;
    }
    std::vector<uint8_t> header(kMetaHeaderBytes);
    if (readAt(prefix, header) != 0) return false;
    const RecordReader h(asBytes(header));
    // The header counts 16-bit words. Doubling in 64 bits keeps a large count from wrapping round
    // to a small size that would pass the checks below.
    const uint64_t size = uint64_t{h.u32(kMetaSizeAt)} * 2;
    if (!playableMetaHeader(h.u16(0), h.u16(kMetaVersionAt)) || size < kMetaHeaderBytes || size > UINT32_MAX)
        throwError(ERROR_INVALID_STATE, "malformed metafile header");
    std::vector<uint8_t> bits;
    // Unlike an enhanced metafile, one that ends before its stated size is accepted here as long
    // as its header is complete; checkWindowsMetafile then judges what was read.
    if (!readUpTo(prefix, uint32_t(size), bits) || bits.size() < kMetaHeaderBytes) return false;
    CheckedMetafile checked = checkWindowsMetafile(bits);
    if (checked.refused()) return false;
    bits_ = std::move(checked.bits);

    RECT box{0, 0, kDefaultBoxExtent, kDefaultBoxExtent};
    int32_t inch = kDefaultInch;
    const RecordReader p(asBytes(placeable));
    const bool placed = prefix == kPlaceableSize;
    // The box is used when its corners differ in at least one direction. A box with no extent at
    // all says nothing about the size, so the records are searched instead.
    if (placed && (p.i16(kPlaceableBoxOffset) != p.i16(kPlaceableBoxOffset + 4) ||
                   p.i16(kPlaceableBoxOffset + 2) != p.i16(kPlaceableBoxOffset + 6))) {
        box = RECT{p.i16(kPlaceableBoxOffset), p.i16(kPlaceableBoxOffset + 2), p.i16(kPlaceableBoxOffset + 4),
                   p.i16(kPlaceableBoxOffset + 6)};
        inch = p.u16(kPlaceableInchOffset);
        if (inch == 0) inch = kDefaultInch;
        // The differences of 16-bit corners are taken in 32 bits, where they cannot wrap.
        picture_.xExt = scaled(std::abs(int32_t{box.right} - box.left), 2540, inch);
        // These are hundredths of a millimetre, as METAFILEPICT takes them in the anisotropic
        // mode: 1440 units at 1440 per inch give 2540.
        picture_.yExt = scaled(std::abs(int32_t{box.bottom} - box.top), 2540, inch);
    } else {
        scanRecords(box, inch);
    }
    setBounds(box, inch, inch);
    background_ = 0xFFFFFF;
    handle_ = SetMetaFileBitsEx(UINT(bits_.size()), bits_.data());
    if (!handle_) {
        bits_.clear();
        return false;
    }
    return true;
}

// Finds the page box by walking the records until the first map mode, window origin and window
// extent have been seen; later ones are ignored. Whatever is not found keeps its default, so
// without a window extent the box is 1000 by 1000 at the origin found.
void Win32NativeRender::scanRecords(RECT& box, int32_t& inch) {
    const RecordReader all(asBytes(bits_));
    size_t offset = size_t{all.u16(2)} * 2;
    bool haveMode = false;
    bool haveOrigin = false;
    bool haveExtent = false;
    POINT origin{0, 0};
    POINT extent{kDefaultBoxExtent, kDefaultBoxExtent};
    inch = kDefaultInch;
    while (!(haveMode && haveOrigin && haveExtent)) {
        const std::optional<uint32_t> words = all.tryRead<uint32_t>(offset);
        // A record shorter than its own header, or one that runs past the end, ends the scan.
        if (!words || *words < kMetaRecordHeaderWords || !all.has(offset, size_t{*words} * 2)) break;
        const RecordReader record = all.sub(offset, size_t{*words} * 2);
        // A record is a 32-bit size in words, a 16-bit function and then the parameters, so the
        // function sits at byte 4 and parameter 0 at byte 6.
        const auto function = MetaFunction(record.u16(4));
        // Parameters are stored last first: y before x.
        const auto parameter = [&](size_t i) { return record.tryRead<int16_t>(6 + 2 * i); };
        if (function == MetaFunction::SetMapMode && !haveMode && parameter(0)) {
            picture_.mappingMode = *parameter(0);
            haveMode = true;
        } else if (function == MetaFunction::SetWindowOrg && !haveOrigin && parameter(1)) {
            origin = POINT{*parameter(1), *parameter(0)};
            haveOrigin = true;
        } else if (function == MetaFunction::SetWindowExt && !haveExtent && parameter(1)) {
            // Extents may be negative for a flipped axis. The magnitude is taken in 32 bits
            // because 32768 does not fit in a signed 16-bit value.
            extent = POINT{std::abs(int32_t{*parameter(1)}), std::abs(int32_t{*parameter(0)})};
            picture_.xExt = extent.x;
            picture_.yExt = extent.y;
            sizeFromWindowExtent_ = true;
            haveExtent = true;
        }
        // The length check above guarantees at least a record header, so the offset moves forward
        // and the loop ends.
        offset += size_t{*words} * 2;
    }
    box = RECT{origin.x, origin.y, origin.x + extent.x, origin.y + extent.y};
}

void Win32NativeRender::playIntoRect(RXHANDLE context) {
    if (!handle_) return;
    RXDEVICE device = record_ && record_->duContext ? record_->duContext->outputDevice : nullptr;
    if (void* palette = RXCallOutput<RXOutput::GetStockObject>(device, DEFAULT_PALETTE))
        DUSelectPalette(record_, palette);
    auto* dc = static_cast<HDC>(Win32VGetHandleUserData(context, uint32_t(RXUserData::DeviceContext)));
    if (!dc) return;
    // A metafile may draw before it selects objects or modes of its own, so playing starts from a
    // fixed state rather than from whatever the context held.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SetPolyFillMode(dc, ALTERNATE);
    SetTextCharacterExtra(dc, 0);
    SetROP2(dc, R2_COPYPEN);
    SetTextColor(dc, 0x000000);
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, 0xFFFFFF);
    SetTextAlign(dc, 0);
    // target_ plays no part on this path; the context's mapping and the mapping records place the
    // drawing.
    if (!isEnhanced() && sizeFromWindowExtent_) {
        EnumMetaFile(dc, static_cast<HMETAFILE>(handle_), &Win32NativeRender::playRecord, LPARAM(this));
        return;
    }
    // A successful conversion sets converted_, so later plays skip this step. After a failed one
    // handle_ is null and nothing is drawn.
    if (!isEnhanced()) convertToEnhanced(dc);
    if (isEnhanced() && handle_) PlayEnhMetaFile(dc, static_cast<HENHMETAFILE>(handle_), &target_);
}

void Win32NativeRender::convertToEnhanced(HDC dc) {
    auto* metafile = static_cast<HMETAFILE>(handle_);
    const UINT size = GetMetaFileBitsEx(metafile, 0, nullptr);
    std::vector<uint8_t> bits(size);
    const bool fetched = size > 0 && GetMetaFileBitsEx(metafile, size, bits.data()) == size;
    // The Windows handle is released even when its bytes could not be fetched. A null handle_
    // makes the next loadMetafile read the document again.
    DeleteMetaFile(metafile);
    handle_ = nullptr;
    if (!fetched) return;
    // Mode 0 is not a GDI mapping mode, so the anisotropic one replaces it, in which the extents
    // give the picture's size.
    METAFILEPICT picture{picture_.mappingMode == 0 ? MM_ANISOTROPIC : picture_.mappingMode, picture_.xExt,
                         picture_.yExt, nullptr};
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    const bool oldPlatform = GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    handle_ = SetWinMetaFileBits(size, bits.data(), oldPlatform ? nullptr : dc, &picture);
    converted_ = handle_ != nullptr;
}

// EnumMetaFile calls this for each record and stops on 0, so every path returns 1 and a skipped
// record does not end the drawing. Mapping records are carried out or dropped here, and those
// without a case go to PlayMetaFileRecord.
int CALLBACK Win32NativeRender::playRecord(HDC dc, HANDLETABLE* table, METARECORD* record, int objects,
                                           LPARAM /*self*/) {
    if (!record || record->rdSize < kMetaRecordHeaderWords) return 1;
    // Counts the words after the header: a record of 5 words holds 2 parameters. The lambda below
    // does not check its index, so a case must compare with this count first.
    const uint32_t parameters = record->rdSize - kMetaRecordHeaderWords;
    // Parameter i, when the record holds it; parameters are stored last first.
    const auto parameter = [&](uint32_t i) -> int {
        uint16_t v = 0;
        std::memcpy(&v, reinterpret_cast<const uint8_t*>(record) + 6 + 2 * size_t{i}, sizeof v);
        return int16_t(v);
    };
    const uint16_t function = record->rdFunction;
    if (function > kLastPlayedFunction) return 1;
    switch (MetaFunction(function)) {
        case MetaFunction::SelectPalette: {
            if (parameters < 1 || !table) return 1;
            const int index = uint16_t(parameter(0));
            if (index >= objects) return 1;
            SelectPalette(dc, static_cast<HPALETTE>(table->objectHandle[index]), TRUE);
            return 1;
        }
        case MetaFunction::ScaleWindowExt:
            // Scaling is left out, so the window extent stays as the last SetWindowExt set it.
            return 1;
        case MetaFunction::ScaleViewportExt:
            if (parameters >= 4)
                ScaleViewportExtEx(dc, parameter(3), parameter(2), parameter(1), parameter(0), nullptr);
            return 1;
        case MetaFunction::SetViewportExt:
            if (parameters >= 2) SetViewportExtEx(dc, parameter(1), parameter(0), nullptr);
            return 1;
        case MetaFunction::SetMapMode:
            if (parameters >= 1) SetMapMode(dc, parameter(0));
            return 1;
        case MetaFunction::RestoreDc:
            // The record's own argument is ignored; the most recently saved state is restored.
            RestoreDC(dc, -1);
            return 1;
        case MetaFunction::SetWindowExt:
            if (parameters >= 2) SetWindowExtEx(dc, parameter(1), parameter(0), nullptr);
            return 1;
        case MetaFunction::SetViewportOrg:
            if (parameters >= 2) SetViewportOrgEx(dc, parameter(1), parameter(0), nullptr);
            return 1;
        default:
            PlayMetaFileRecord(dc, table, record, UINT(std::max(objects, 0)));
            return 1;
    }
}

bool Win32NativeRender::playIntoDib(GdiLayer& layer, const RECT* target, bool combine) {
    if (!target || !loadMetafile()) return false;
    const ScopedLayerHandle handle(layer);
    const ScopedOutputContext output(record_ ? record_->duContext : nullptr, handle.get());
    const ScopedSavedState state(handle.get());
    target_ = *target;
    const int32_t width = Rect(*target).width();
    const int32_t height = Rect(*target).height();
    const ScopedDeviceMapping mapping(handle.get());
    // The kept image is XORed in before and after playing. Pixels the metafile leaves alone return
    // to their old value, as 0x0F ^ 0x33 = 0x3C and 0x3C ^ 0x33 = 0x0F, while pixels it paints
    // black come out as the kept image.
    if (combine) combineKeptImage(handle.get(), width, height);
    playIntoRect(handle.get());
    if (combine)
        combineKeptImage(handle.get(), width, height);
    else
        keepImage(handle.get(), width, height);
    return true;
}

void Win32NativeRender::combineKeptImage(RXHANDLE dc, int32_t width, int32_t height) {
    if (!keptContext_) return;
    const ScopedDeviceMapping mapping(dc);
    RXCall<RXDc::SetMapMode>(dc, int{MM_TEXT});
    const POINT at = mapping.windowOrg();
    RXCall<RXDc::BitBlt>(dc, int{at.x}, int{at.y}, int{width}, int{height}, keptContext_, 0, 0, SRCINVERT);
}

void Win32NativeRender::keepImage(RXHANDLE dc, int32_t width, int32_t height) {
    // The old image goes first, so an early return below leaves nothing for combineKeptImage to
    // merge.
    deleteKeptImage();
    POINT origin{};
    SIZE extent{};
    RXCall<RXDc::GetWindowOrgEx>(dc, &origin);
    RXCall<RXDc::GetWindowExtEx>(dc, &extent);
    POINT corners[2] = {origin, POINT{saturateToInt32(int64_t{origin.x} + extent.cx),
                                      saturateToInt32(int64_t{origin.y} + extent.cy)}};
    RXCall<RXDc::LPtoDP>(dc, corners, 2);
    // The image holds the drawn area and no more, whatever extent the metafile left behind.
    const int32_t imageWidth =
        std::min(saturateToInt32(std::llabs(int64_t{corners[1].x} - corners[0].x)), std::abs(width));
    const int32_t imageHeight =
        std::min(saturateToInt32(std::llabs(int64_t{corners[1].y} - corners[0].y)), std::abs(height));
    if (imageWidth < 1 || imageHeight < 1) return;
    keptContext_ = RXCall<RXDc::CreateCompatibleDC>(dc);
    if (!keptContext_) return;
    RXCall<RXDc::SetMapMode>(keptContext_, int{MM_TEXT});
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = imageWidth;
    info.bmiHeader.biHeight = imageHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    keptBitmap_ = RXCall<RXDc::CreateDIBSection>(keptContext_, &info, UINT{DIB_RGB_COLORS}, &bits,
                                                 HANDLE{nullptr}, DWORD{0});
    if (!keptBitmap_) {
        // Frees the context as well, because combineKeptImage tests the context alone.
        deleteKeptImage();
        return;
    }
    // A new memory context holds a 1 by 1 monochrome bitmap until another is selected, so this
    // must come before the copy.
    RXCall<RXDc::SelectObject>(keptContext_, static_cast<HGDIOBJ>(keptBitmap_));
    RXCall<RXDc::BitBlt>(keptContext_, 0, 0, int{width}, int{height}, dc, int{origin.x}, int{origin.y},
                         SRCCOPY);
}

}  // namespace kes
