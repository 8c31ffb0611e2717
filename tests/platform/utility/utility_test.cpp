/*
 * Exercises the toolkit's wide text, colour, cache and cursor helpers through their return codes
 * and results. The cache tests store small integers dressed as pointers, and a release callback
 * notes each one in a list, so both what the cache lets go and in which order can be compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "vmkut/vmkut.h"

namespace {

// Taking the arguments by value turns arrays into the pointers that a variadic call needs. The
// expected length leaves out the closing zero. The buffer has to exceed the 1023 characters and
// zero that the longest output takes.
std::u16string printed(const char16_t* format, int expectedLength, auto... args) {
    char16_t buffer[1100];
    const int n = UTwsprintf(buffer, format, args...);
    EXPECT_EQ(n, expectedLength);
    return std::u16string(buffer);
}

TEST(WideText, CopyWidensBytesAsTheEngineDoes) {
    char16_t buffer[8];
    // Each byte is widened as a signed char: 0xE9 is -23 and becomes 0xFFE9, not the letter
    // U+00E9. Bytes below 0x80 are unchanged.
    EXPECT_EQ(UTwsstrcpy(buffer, "a\xE9"), buffer);
    EXPECT_EQ(std::u16string(buffer), (std::u16string{u'a', 0xFFE9}));
    UTwsstrcpy(buffer, nullptr);
    EXPECT_EQ(buffer[0], 0);
}

TEST(WideText, PrintfConversions) {
    EXPECT_EQ(printed(u"Section %d", 10, 12), u"Section 12");
    // Zero padding goes between the sign and the digits and the width includes the sign, so -3 in
    // five places is -0003.
    EXPECT_EQ(printed(u"[%5d|%-5d|%05d]", 19, -42, 7, -3), u"[  -42|7    |-0003]");
    EXPECT_EQ(printed(u"%u %x %X %#x %.3d %lx", 28, 4294967295u, 255u, 255u, 26u, 5, 16u),
              u"4294967295 ff FF 0x1a 005 10");
    // In a wide format %s takes wide text and %S or %hs narrow text. The null needs its cast to be
    // passed as a pointer through the variable arguments.
    EXPECT_EQ(printed(u"%s|%S|%hs|%ls|%.2s|%s", 23, u"wide", "ab", "cd", u"ef", u"xyz",
                      static_cast<char16_t*>(nullptr)),
              u"wide|ab|cd|ef|xy|(null)");
    // An unknown conversion such as %q is copied with its percent sign.
    EXPECT_EQ(printed(u"%c%C%3c%%%q", 7, u'\u20AC', 'z', u'k'), u"\u20ACz  k%q");
    const std::u16string longText(2000, u'x');
    // Output stops at 1023 characters, and the returned length is that of the cut text, not the
    // 2000 asked for.
    EXPECT_EQ(printed(u"%s", 1023, longText.c_str()), std::u16string(1023, u'x'));
    EXPECT_EQ(UTwsprintf(nullptr, u"%d", 1), -1);
}

TEST(Colors, PaletteIndicesStayAndOtherColoursArePlain) {
    EXPECT_EQ(UTSO2GDIColor(0x00332211u), 0x00332211u);
    EXPECT_EQ(UTSO2GDIColor(0x01000005u), 0x01000005u);
    // With a top byte of 1 the low 16 bits are a palette index and the third byte is cleared. Any
    // other top byte is dropped, leaving a plain colour.
    EXPECT_EQ(UTSO2GDIColor(0x01FF0005u), 0x01000005u);
    EXPECT_EQ(UTSO2GDIColor(0x02332211u), 0x00332211u);
    EXPECT_EQ(UTSO2GDIColor(0xFF332211u), 0x00332211u);
    // Starting at bytes + 1 gives an address that need not be aligned for a DWORD. The lowest byte
    // comes first, so 78 56 34 12 reads as 0x12345678.
    const uint8_t bytes[] = {0, 0x78, 0x56, 0x34, 0x12};
    DWORD word = 0;
    UTCopyDWORD(&word, bytes + 1);
    EXPECT_EQ(word, 0x12345678u);
}

// Global because the release callback receives only the entry. A test that reads the list has to
// clear it first.
std::vector<intptr_t> released;
void releaseEntry(void** entry) { released.push_back(reinterpret_cast<intptr_t>(*entry)); }
// Makes a marker, not an address: the cache may store and return it, but nothing may read through
// it.
void* block(intptr_t n) { return reinterpret_cast<void*>(n); }

TEST(Cache, FindsByKeyAndDropsTheLeastRecentlyUsed) {
    released.clear();
    HANDLE cache = nullptr;
    // Two entries at most, with keys of 4 bytes, the size of the uint32_t keys below.
    ASSERT_EQ(UTCacheInit(2, 4, UT_CACHE_DROP_OLDEST, releaseEntry, nullptr, &cache), UT_CACHE_OK);
    const uint32_t a = 1, b = 2, c = 3;
    EXPECT_EQ(UTCacheAdd(cache, &a, block(10)), UT_CACHE_OK);
    EXPECT_EQ(UTCacheAdd(cache, &b, block(20)), UT_CACHE_OK);
    void* found = nullptr;
    EXPECT_EQ(UTCacheFind(cache, &a, &found), UT_CACHE_OK);  // a is now the most recent
    EXPECT_EQ(found, block(10));
    EXPECT_EQ(UTCacheAdd(cache, &c, block(30)), UT_CACHE_OK);
    // The lookup of a left b as the oldest entry, so adding c releases 20; in plain order of
    // insertion it would have been 10.
    EXPECT_EQ(released, std::vector<intptr_t>{20});
    EXPECT_EQ(UTCacheFind(cache, &b, &found), UT_CACHE_MISSING);
    EXPECT_EQ(UTCacheAdd(cache, &c, block(31)), UT_CACHE_OK);  // replaces, releasing the old block
    EXPECT_EQ(released, (std::vector<intptr_t>{20, 30}));
    EXPECT_EQ(UTCacheEmpty(cache), UT_CACHE_OK);
    // Emptying releases from the most recent entry to the oldest: 31 for c, then 10 for a.
    EXPECT_EQ(released, (std::vector<intptr_t>{20, 30, 31, 10}));
    EXPECT_EQ(UTCacheFind(cache, &a, &found), UT_CACHE_MISSING);
    EXPECT_EQ(UTCacheDestroy(cache), UT_CACHE_OK);
    EXPECT_EQ(UTCacheEmpty(cache), UT_CACHE_BAD_ARGUMENT);  // a stale handle is refused
}

TEST(Cache, WithoutDroppingAFullCacheRefusesAndBadArgumentsFail) {
    HANDLE cache = nullptr;
    EXPECT_EQ(UTCacheInit(0, 4, 0, nullptr, nullptr, &cache), UT_CACHE_BAD_ARGUMENT);
    EXPECT_EQ(UTCacheInit(1, 0, 0, nullptr, nullptr, &cache), UT_CACHE_BAD_ARGUMENT);
    EXPECT_EQ(UTCacheInit(1, 4, 0, nullptr, nullptr, nullptr), UT_CACHE_BAD_ARGUMENT);
    // A cache without a release callback is valid; its blocks are then simply forgotten.
    ASSERT_EQ(UTCacheInit(1, 4, 0, nullptr, nullptr, &cache), UT_CACHE_OK);
    const uint32_t a = 1, b = 2;
    EXPECT_EQ(UTCacheAdd(cache, &a, block(1)), UT_CACHE_OK);
    // Without the drop flag a full cache keeps what it has: b is refused, its block stays with the
    // caller, and a can still be found.
    EXPECT_EQ(UTCacheAdd(cache, &b, block(2)), UT_CACHE_FULL);
    void* found = nullptr;
    EXPECT_EQ(UTCacheFind(cache, &a, &found), UT_CACHE_OK);
    // The address of a plain int is recognised as no cache handle and refused.
    int foreign = 0;
    EXPECT_EQ(UTCacheFind(&foreign, &a, &found), UT_CACHE_BAD_ARGUMENT);
    EXPECT_EQ(UTCacheDestroy(cache), UT_CACHE_OK);
}

}  // namespace

namespace {

// Headless, each toolkit library links a platform of its own, so the cursor it shows is out of the
// test's sight; on Windows there is one cursor and the test reads it back.
TEST(Cursors, ShapesShowTheirSystemCursors) {
    struct Case {
        int shape;
        uintptr_t systemCursor;
    };
    for (const Case& c :
         {Case{UT_CURSOR_HOTSPOT, 32649}, Case{UT_CURSOR_SELECTION, 32646}, Case{UT_CURSOR_DEFAULT, 32512}}) {
        EXPECT_EQ(UTSetCursor(c.shape), 0) << c.shape;
#if defined(FIGENG_WIN32_NATIVE)
        // System cursors are shared, so loading the same one again yields the same handle and the
        // two can be compared directly.
        EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, MAKEINTRESOURCEA(c.systemCursor))) << c.shape;
#else
        (void)c.systemCursor;
#endif
    }
    for (int unknown : {0, 2, 3, 6, -1}) EXPECT_EQ(UTSetCursor(unknown), -1) << unknown;
}

}  // namespace
