#include "russian_layout.h"

#include <array>
#include <utility>

namespace kadris {
namespace {

// The standard Russian layout (ЙЦУКЕН) over the Latin one (QWERTY), row by row.
constexpr std::array<std::pair<char16_t, char>, 26> RussianOverLatin = {{
    {u'Й', 'Q'}, {u'Ц', 'W'}, {u'У', 'E'}, {u'К', 'R'}, {u'Е', 'T'}, {u'Н', 'Y'}, {u'Г', 'U'},
    {u'Ш', 'I'}, {u'Щ', 'O'}, {u'З', 'P'}, {u'Ф', 'A'}, {u'Ы', 'S'}, {u'В', 'D'}, {u'А', 'F'},
    {u'П', 'G'}, {u'Р', 'H'}, {u'О', 'J'}, {u'Л', 'K'}, {u'Д', 'L'}, {u'Я', 'Z'}, {u'Ч', 'X'},
    {u'С', 'C'}, {u'М', 'V'}, {u'И', 'B'}, {u'Т', 'N'}, {u'Ь', 'M'},
}};

}  // namespace

int LatinKeyUnderRussianLetter(int qtKey) {
  for (const auto& [russian, latin] : RussianOverLatin)
    if (qtKey == static_cast<int>(russian)) return latin;
  return 0;
}

}  // namespace kadris
