#pragma once
// Synthetic gross-income padron files for the tests: the province's fixed 56-byte records (sorted
// by tax id) and the city's lines, with the fields at the positions the agencies publish.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <utility>
#include <vector>

namespace qxtest {

struct FilaPadron {
  QString cuit;
  const char* alicuota;  // four characters, decimal comma ("1,50")
};

// "R;emision;desde;hasta;cuit;C;N;S;alicuota..." cut or filled to 54 characters, then CRLF.
inline QByteArray LineaPadronPcia(const FilaPadron& f, const char* desde = "01032024", const char* hasta = "31032024") {
  QByteArray l = QByteArray("R;01032024;") + desde + ";" + hasta + ";" + f.cuit.toLatin1() + ";C;N;S;" + f.alicuota + ";0,00";
  return l.leftJustified(54, ' ', true) + "\r\n";
}

// "emision;desde;hasta;cuit;D;S;N;alicuota;..." and CRLF.
inline QByteArray LineaPadronAgip(const FilaPadron& f, const char* desde = "01032024", const char* hasta = "31032024") {
  return QByteArray("01032024;") + desde + ";" + hasta + ";" + f.cuit.toLatin1() + ";D;S;N;" + f.alicuota +
         ";0,00;00;00;EMPRESA\r\n";
}

inline bool EscribePadron(const QString& carpeta, const QString& nombre, const QByteArray& contenido) {
  QDir().mkpath(carpeta);
  QFile f(QDir(carpeta).filePath(nombre));
  if (!f.open(QIODevice::WriteOnly)) return false;
  return f.write(contenido) == contenido.size();
}

}  // namespace qxtest
