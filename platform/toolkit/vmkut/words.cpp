// The host's words: one table from word id to English text.

#include <algorithm>
#include <cstring>
#include <iterator>

#include "vmkut/vmkut.h"

namespace {

// One entry of the table. The text has to stay plain ASCII, because UTGetWordString widens it byte
// by byte and would split any longer encoding into wrong characters.
struct Word {
    unsigned id;
    const char* text;
};

// Searched from the front for an exact id, so order carries no meaning and ids in a gap, such as
// 65750, are simply not found. Were an id entered twice, the first entry would win.
constexpr Word kWords[] = {
    {65736, "Monday"},       {65737, "Tuesday"},       {65738, "Wednesday"},     {65739, "Thursday"},
    {65740, "Friday"},       {65741, "Saturday"},      {65742, "Sunday"},        {65743, "Mon"},
    {65744, "Tue"},          {65745, "Wed"},           {65746, "Thu"},           {65747, "Fri"},
    {65748, "Sat"},          {65749, "Sun"},           {65756, "January"},       {65757, "February"},
    {65758, "March"},        {65759, "April"},         {65760, "May"},           {65761, "June"},
    {65762, "July"},         {65763, "August"},        {65764, "September"},     {65765, "October"},
    {65766, "November"},     {65767, "December"},      {65776, "Jan"},           {65777, "Feb"},
    {65778, "Mar"},          {65779, "Apr"},           {65780, "May"},           {65781, "Jun"},
    {65782, "Jul"},          {65783, "Aug"},           {65784, "Sep"},           {65785, "Oct"},
    {65786, "Nov"},          {65787, "Dec"},           {65799, "TRUE"},          {65800, "FALSE"},
    {0x10137, "Hundreds"},   {0x10138, "Thousands"},   {0x10139, "Millions"},    {0x1013A, "Billions"},
    {0x1013B, "Trillions"},  {0x1013C, "Hundredths"},  {0x1013D, "Thousandths"}, {0x1013E, "Millionths"},
    {0x1013F, "Billionths"}, {0x10140, "Trillionths"}, {75741, "Section"},
};

}  // namespace

// The capacity counts char16_t units, closing zero included. The language is ignored.
int UTGetWordString(unsigned id, char16_t* buffer, int capacity, int /*language*/) {
    if (buffer == nullptr || capacity < 1) return UT_WORD_NO_ROOM;
    // Set before the search, so an unknown id or a text that does not fit leaves an empty string.
    buffer[0] = 0;
    const auto* word =
        std::find_if(std::begin(kWords), std::end(kWords), [id](const Word& w) { return w.id == id; });
    if (word == std::end(kWords)) return UT_WORD_UNKNOWN;
    const size_t length = std::strlen(word->text);
    // Words are never cut short: "Monday" needs 7 units, so a capacity of 6 is refused.
    if (length + 1 > static_cast<size_t>(capacity)) return UT_WORD_NO_ROOM;
    // Runs up to and including length, which copies the closing zero.
    for (size_t i = 0; i <= length; ++i)
        buffer[i] = static_cast<char16_t>(static_cast<unsigned char>(word->text[i]));
    return UT_WORD_FOUND;
}
