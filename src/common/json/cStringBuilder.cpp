#include "common/json/cStringBuilder.h"

#include <limits>

#include "platform/vb/Error.h"

namespace common {

cStringBuilder::cStringBuilder() = default;

void cStringBuilder::SetChunkSize(int caracteres) {
  if (caracteres < 1 || caracteres > std::numeric_limits<int>::max() / 2) vb::Raise(vb::ErrInvalidProcedureCall);
  paso_ = caracteres * 2;
}

QString cStringBuilder::toString() const {
  if (usados_ == 0) return QString();
  return buffer_.left(usados_ / 2);
}

void cStringBuilder::Crecer(qsizetype bytesNecesarios) {
  if (bytesNecesarios <= capacidad_) return;
  const qsizetype faltan = bytesNecesarios - capacidad_;
  const qsizetype pasos = (faltan + paso_ - 1) / paso_;
  const qsizetype nueva = capacidad_ + pasos * paso_;
  if (nueva > std::numeric_limits<int>::max()) vb::Raise(vb::ErrOutOfMemory);
  buffer_.append(QString((nueva - capacidad_) / 2, QLatin1Char(' ')));
  capacidad_ = static_cast<int>(nueva);
}

void cStringBuilder::TheString(const QString& texto) {
  if (texto.isEmpty()) {
    Clear();
    return;
  }
  Crecer(texto.size() * 2);
  buffer_.replace(0, texto.size(), texto);
  usados_ = static_cast<int>(texto.size() * 2);
}

void cStringBuilder::Clear() {
  buffer_.clear();
  usados_ = 0;
  capacidad_ = 0;
}

void cStringBuilder::Append(const QString& texto) {
  if (texto.isEmpty()) return;
  Crecer(usados_ + texto.size() * 2);
  buffer_.replace(usados_ / 2, texto.size(), texto);
  usados_ += static_cast<int>(texto.size() * 2);
}

void cStringBuilder::Append(QChar caracter) {
  Crecer(usados_ + 2);
  buffer_[usados_ / 2] = caracter;
  usados_ += 2;
}

void cStringBuilder::AppendNL(const QString& texto) {
  Append(texto);
  Append(QStringLiteral("\r\n"));
}

void cStringBuilder::Insert(int posicion, const QString& texto) {
  if (posicion < 0 || posicion > Length()) vb::Raise(vb::ErrSubscriptOutOfRange);
  if (texto.isEmpty()) return;
  const int n = static_cast<int>(texto.size());
  Crecer(usados_ + n * 2);
  // The held text from the position on moves right; the new text fills the gap.
  const QString cola = buffer_.mid(posicion, Length() - posicion);
  buffer_.replace(posicion, n, texto);
  buffer_.replace(posicion + n, cola.size(), cola);
  usados_ += n * 2;
}

void cStringBuilder::Remove(int posicion, int cantidad) {
  if (posicion < 0 || cantidad < 0 || posicion > Length() || posicion + static_cast<qsizetype>(cantidad) > Length())
    vb::Raise(vb::ErrSubscriptOutOfRange);
  if (cantidad == 0) return;
  const QString cola = buffer_.mid(posicion + cantidad, Length() - posicion - cantidad);
  buffer_.replace(posicion, cola.size(), cola);
  usados_ -= cantidad * 2;
  // What was left behind is spare room again.
  buffer_.replace(Length(), cantidad, QString(cantidad, QLatin1Char(' ')));
}

int cStringBuilder::Find(const QString& texto, int inicio, vb::CompareMethod comparacion) const {
  if (texto.isEmpty()) return 0;
  const qsizetype desde = inicio > 0 ? inicio - 1 : 0;
  if (desde >= buffer_.size()) return 0;
  const qsizetype p = buffer_.indexOf(texto, desde, comparacion == vb::vbTextCompare ? Qt::CaseInsensitive : Qt::CaseSensitive);
  if (p < 0 || p + texto.size() > Length()) return 0;
  return static_cast<int>(p + 1);
}

void cStringBuilder::HeapMinimize() {
  if (capacidad_ - usados_ <= paso_) return;
  int nueva = capacidad_;
  while (nueva - usados_ > paso_) nueva -= paso_;
  capacidad_ = nueva;
  buffer_.truncate(capacidad_ / 2);
}

}  // namespace common
