#include "printing/printdata/ImagenesArchivo.h"

#include <QFile>

#include "platform/vb/Error.h"

namespace ModGlobal {

namespace {
constexpr qint64 kPieza = 1024;
}

void CargaArchivoEnCampo(ado::Field campo, const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = archivo.size() > 0 ? archivo.readAll() : QByteArray();
  archivo.close();
  CargaBytesEnCampo(campo, bytes);
}

void CargaBytesEnCampo(ado::Field campo, const QByteArray& bytes) {
  if (bytes.isEmpty()) return;
  try {
    campo.SetValue(vb::Variant(bytes));
  } catch (const vb::VbError&) {
    // A field that does not take the bytes keeps its value.
  }
}

void CargaArchivoEnCampoPorPartes(ado::Field campo, const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return;
  const qint64 n = archivo.size();
  const qint64 piezas = n / kPieza;
  const qint64 resto = n % kPieza;
  try {
    if (resto > 0) campo.AppendChunk(vb::Variant(archivo.read(resto)));
    for (qint64 i = 0; i < piezas; ++i) campo.AppendChunk(vb::Variant(archivo.read(kPieza)));
  } catch (const vb::VbError&) {
    // The pieces appended so far stay; the rest of the file is left out.
  }
  archivo.close();
}

}  // namespace ModGlobal
