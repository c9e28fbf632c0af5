#pragma once
// Windows-1252, the code page of the suite's ANSI files (INI files, exports, device texts).
#include <QByteArray>
#include <QChar>
#include <QString>

namespace vb {

// The character of a Windows-1252 byte. The five bytes that the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number, as Windows
// reads them, so that every byte survives a round trip.
QChar FromWindows1252(unsigned char byte);
// The byte of a character, or -1 when Windows-1252 has no such character.
int ToWindows1252(QChar c);

// Whole texts. Characters without a byte become '?', as Windows writes them.
QString FromWindows1252(const QByteArray& bytes);
QByteArray ToWindows1252(const QString& text);

// Text from a source whose code page is not known (standard input, a caller's bytes): UTF-8 when
// the bytes are valid UTF-8 (plain ASCII included), else Windows-1252.
QString FromUtf8OrWindows1252(const QByteArray& bytes);

}  // namespace vb
