#pragma once
// The kitchen-printer stations file "Comanderas.cfg" in the program's folder: records of 910
// bytes, one after another, no header and no line ends, each field a Windows-1252 text padded
// on the right with blanks to its width. The file is written by another program of the suite;
// EscribeRegistroComandera gives the bytes any writer must produce.
//
//   field               offset width          field               offset width
//   EquipoUsuario            0   254          ImprimeComprobante     713     1
//   NombreComandera        254   150          ImprimeCliente         714     1
//   PuertoSerie            404     5          ImprimePie             715     1
//   Reservado1             409     2          TextoPie               716   150
//   ImprimeTitulo          411     1          Reservado2             866     1
//   TextoTitulo            412   150          Reservado3             867    20
//   ImprimeDireccion       562     1          Reservado4             887    20
//   TextoDireccion         563   150          DetalleEnDosLineas     907     1
//
// EquipoUsuario is the workstation name, "|" and the user name. A flag is "S" (either case) for
// yes.
#include <QByteArray>
#include <QString>

namespace ModGlobal {

inline constexpr int kLargoRegistroComandera = 910;
inline const QString kArchivoComanderas = QStringLiteral("Comanderas.cfg");

// One record, each field as stored (with its padding).
struct RegistroComandera {
  QString EquipoUsuario, NombreComandera, PuertoSerie, Reservado1, ImprimeTitulo, TextoTitulo, ImprimeDireccion,
      TextoDireccion, ImprimeComprobante, ImprimeCliente, ImprimePie, TextoPie, Reservado2, Reservado3, Reservado4,
      DetalleEnDosLineas, Reservado5;
};

// The record's 910 bytes (each field cut or padded to its width).
QByteArray EscribeRegistroComandera(const RegistroComandera& registro);
// The record of 910 bytes.
RegistroComandera LeeRegistroComandera(const QByteArray& bytes);

// The first record of the file (in the program's folder) whose key is this workstation and
// user and whose station name is not empty and, when NombreBuscado is not empty, equals it
// (letter case ignored). False, with `registro` not to be used, when none is found or the file
// cannot be read; nothing is reported.
bool LeeComanderas(const QString& NombreBuscado, RegistroComandera& registro);
// The same on a given file.
bool LeeComanderas(const QString& archivo, const QString& NombreBuscado, RegistroComandera& registro);

}  // namespace ModGlobal
