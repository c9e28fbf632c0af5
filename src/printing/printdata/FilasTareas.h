#pragma once
// The rich-text clean-up of the task rows of the print data.
#include <QString>

namespace ModGlobal {

// The accented vowels' rich-text escapes that reach the database without their apostrophe
// ("\e1", "\e9", "\ed", "\f3", "\fa", any letter case) turned into the plain vowels, every
// occurrence, in that order; nothing else changes. The argument holds the result too.
QString ReemplazaAcentosRTF(QString& Texto);

}  // namespace ModGlobal
