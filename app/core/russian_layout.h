#pragma once
// The letters of the Russian keyboard layout on the keys of the Latin ones.

namespace kadris {

// The Latin letter key (a Qt key, 'A'..'Z') that the Russian layout's letter `qtKey` (an
// upper-case Cyrillic Qt key) sits on; 0 for any other key. A command's letter key reaches
// it through this on a keyboard whose only layout is Russian: there no Latin letter is
// ever typed.
int LatinKeyUnderRussianLetter(int qtKey);

}  // namespace kadris
