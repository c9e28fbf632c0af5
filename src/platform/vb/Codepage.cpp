/*
 * Converts between Windows-1252 bytes and UTF-16 text through one table for 0x80 to 0x9F; the
 * other bytes equal their character codes.
 */
#include "platform/vb/Codepage.h"

#include <QStringDecoder>
#include <array>

namespace vb {

namespace {

// 0x80..0x9F; the unassigned bytes keep their own number.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

QChar FromWindows1252(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return QChar(kHigh[byte - 0x80]);
  return QChar(static_cast<char16_t>(byte));
}

int ToWindows1252(QChar c) {
  const char16_t u = c.unicode();
  // Codes 0x80 to 0x9F go on to the table: 0x81 finds itself there, 0x80 is not found and gives
  // -1, and the euro sign 0x20AC gives 0x80.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (std::size_t k = 0; k < kHigh.size(); ++k) {
    if (kHigh[k] == u) return static_cast<int>(0x80 + k);
  }
  return -1;
}

QString FromWindows1252(const QByteArray& bytes) {
  QString out;
  out.resize(bytes.size());
  QChar* p = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) p[i] = FromWindows1252(static_cast<unsigned char>(bytes[i]));
  return out;
}

QByteArray ToWindows1252(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // Without this test a character outside the basic plane would come out as two question marks.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      out.append('?');  // one '?' for the whole character
      ++i;
      continue;
    }
    const int b = ToWindows1252(c);
    out.append(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

QString FromUtf8OrWindows1252(const QByteArray& bytes) {
  // Stateless makes a sequence cut off at the end count as an error instead of being held for a
  // next call.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  return utf8.hasError() ? FromWindows1252(bytes) : text;
}

}  // namespace vb
