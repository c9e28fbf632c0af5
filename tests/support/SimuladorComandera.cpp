/*
 * Decodes the whole byte stream in the constructor; the other methods only read the results. Text
 * gathers until a line feed stores it, while mode and alignment carry over to later lines.
 */
#include "support/SimuladorComandera.h"

#include "platform/vb/Codepage.h"

namespace qxtest {

SimuladorComandera::SimuladorComandera(const QByteArray& b) {
  bool doble = false;
  Alineacion alineacion = Alineacion::Izquierda;
  QByteArray texto;
  for (qsizetype i = 0; i < b.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(b[i]);
    ++trasCorte_;
    // All three bytes must be there: an incomplete or unknown command records ESC as an error, and
    // its letter is then read as text.
    if (c == 0x1B && i + 2 < b.size() && b[i + 1] == '!') {
      doble = (static_cast<unsigned char>(b[i + 2]) & 0x20) != 0;
      i += 2;
    } else if (c == 0x1B && i + 2 < b.size() && b[i + 1] == 'a') {
      const int n = b[i + 2];
      alineacion = n == 1 ? Alineacion::Centro : n == 2 ? Alineacion::Derecha : Alineacion::Izquierda;
      i += 2;
    } else if (c == 0x1D && i + 2 < b.size() && b[i + 1] == 'V') {
      ++cortes_;
      // Drops the count this command's first byte just added, so a stream ending on its cut leaves
      // 0.
      trasCorte_ = 0;
      i += 2;
    } else if (c == 0x0D) {
      // A carriage return prints nothing.
    } else if (c == 0x0A) {
      // The whole line takes the mode and alignment in force at its line feed, even if they
      // changed midway.
      lineas_.append({vb::FromWindows1252(texto), doble, alineacion, cortes_});
      texto.clear();
    } else if (c < 0x20) {
      errores_ << QStringLiteral("byte %1 at %2").arg(c, 2, 16, QLatin1Char('0')).arg(i);
    } else {
      texto.append(static_cast<char>(c));
    }
  }
  if (!texto.isEmpty()) errores_ << QStringLiteral("text without a line feed: ") + vb::FromWindows1252(texto);
}

QStringList SimuladorComandera::Textos() const {
  QStringList r;
  for (const Linea& l : lineas_) r << l.texto;
  return r;
}

QStringList SimuladorComandera::TextosImpresos() const {
  QStringList r;
  for (const Linea& l : lineas_)
    if (!l.texto.trimmed().isEmpty()) r << l.texto;
  return r;
}

}  // namespace qxtest
