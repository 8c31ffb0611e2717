#pragma once
// Headless declarations of the gdi32 metafile entries: recording enhanced metafiles on a metafile
// device context, their bits and headers, and playing enhanced and Windows metafiles into any
// device context.

#include "win32/headless/gdi32.h"

// ---- Records -------------------------------------------------------------------------------------

/// The first record of an enhanced metafile. Bounds are inclusive device pixels of the reference
/// device, the frame is in 0.01 mm.
struct ENHMETAHEADER {
    DWORD iType;
    DWORD nSize;
    RECT rclBounds;
    RECT rclFrame;
    DWORD dSignature;
    DWORD nVersion;
    DWORD nBytes;
    DWORD nRecords;
    WORD nHandles;
    WORD sReserved;
    DWORD nDescription;
    DWORD offDescription;
    DWORD nPalEntries;
    SIZE szlDevice;
    SIZE szlMillimeters;
    DWORD cbPixelFormat;
    DWORD offPixelFormat;
    DWORD bOpenGL;
    SIZE szlMicrometers;
};

struct ENHMETARECORD {
    DWORD iType;
    DWORD nSize;
    DWORD dParm[1];
};

/// A Windows metafile record: its size in 16-bit words, its function and its parameters.
struct METARECORD {
    DWORD rdSize;
    WORD rdFunction;
    WORD rdParm[1];
};
using LPMETARECORD = METARECORD*;

/// The objects that a metafile being played has made, by the index its records use.
struct HANDLETABLE {
    HGDIOBJ objectHandle[1];
};
using LPHANDLETABLE = HANDLETABLE*;

/// A Windows metafile with the mapping mode and the size (0.01 mm) it is meant for.
struct METAFILEPICT {
    LONG mm;
    LONG xExt;
    LONG yExt;
    HMETAFILE hMF;
};

static_assert(sizeof(ENHMETAHEADER) == 108 && sizeof(METARECORD) == 8 && sizeof(METAFILEPICT) == 24);

constexpr DWORD ENHMETA_SIGNATURE = 0x464D4520;
constexpr DWORD EMR_HEADER = 1;
constexpr DWORD EMR_EOF = 14;

using MFENUMPROC = int(CALLBACK*)(HDC hdc, HANDLETABLE* table, METARECORD* record, int objects, LPARAM data);

extern "C" {

// ---- Enhanced metafiles --------------------------------------------------------------------------

/// A device context that records what is drawn on it. The reference context (or the screen when
/// null) gives the device sizes; the frame (0.01 mm) may be null, and is then taken from what
/// was drawn; the file, when named, is written at closing.
HDC WINAPI CreateEnhMetaFileA(HDC reference, LPCSTR file, const RECT* frame, LPCSTR description);
HDC WINAPI CreateEnhMetaFileW(HDC reference, LPCWSTR file, const RECT* frame, LPCWSTR description);
/// Ends the recording, deletes the context and gives the metafile.
HENHMETAFILE WINAPI CloseEnhMetaFile(HDC hdc);
/// Copies up to `size` bytes of the metafile and answers the number copied, or its whole size
/// when `data` is null.
UINT WINAPI GetEnhMetaFileBits(HENHMETAFILE metafile, UINT size, LPBYTE data);
/// A metafile made from a copy of the bytes, or null when they do not begin with a valid header.
HENHMETAFILE WINAPI SetEnhMetaFileBits(UINT size, const BYTE* data);
UINT WINAPI GetEnhMetaFileHeader(HENHMETAFILE metafile, UINT size, ENHMETAHEADER* header);
/// A copy in memory (file null) or written to a file.
HENHMETAFILE WINAPI CopyEnhMetaFileA(HENHMETAFILE metafile, LPCSTR file);
HENHMETAFILE WINAPI CopyEnhMetaFileW(HENHMETAFILE metafile, LPCWSTR file);
BOOL WINAPI DeleteEnhMetaFile(HENHMETAFILE metafile);
/// Plays the metafile with its frame mapped onto the rectangle (logical units of the context).
/// A record that does not fit stops the play; the records before it stay drawn.
BOOL WINAPI PlayEnhMetaFile(HDC hdc, HENHMETAFILE metafile, const RECT* rect);

// ---- Windows metafiles ---------------------------------------------------------------------------

/// A metafile made from a copy of the bytes, or null when the header is not valid.
HMETAFILE WINAPI SetMetaFileBitsEx(UINT size, const BYTE* data);
UINT WINAPI GetMetaFileBitsEx(HMETAFILE metafile, UINT size, LPVOID data);
BOOL WINAPI DeleteMetaFile(HMETAFILE metafile);
BOOL WINAPI PlayMetaFile(HDC hdc, HMETAFILE metafile);
/// Calls `callback` with each record in turn while it answers non-zero.
BOOL WINAPI EnumMetaFile(HDC hdc, HMETAFILE metafile, MFENUMPROC callback, LPARAM data);
/// Plays one record; objects it makes go to the first free entry of the table.
BOOL WINAPI PlayMetaFileRecord(HDC hdc, LPHANDLETABLE table, LPMETARECORD record, UINT objects);
/// An enhanced metafile holding the Windows metafile, sized by the picture when it gives a size
/// (0.01 mm in the isotropic and anisotropic modes) or else by what it draws.
HENHMETAFILE WINAPI SetWinMetaFileBits(UINT size, const BYTE* data, HDC reference,
                                       const METAFILEPICT* picture);
/// The enhanced metafile as a Windows one in a mapping mode. In the scalable modes the window is
/// the picture's size in the reference device's pixels, and the player sets the viewport.
/// Copies up to `size` bytes and answers the number copied, or the whole size when `data` is null.
UINT WINAPI GetWinMetaFileBits(HENHMETAFILE metafile, UINT size, LPBYTE data, INT mapMode, HDC reference);

}  // extern "C"
