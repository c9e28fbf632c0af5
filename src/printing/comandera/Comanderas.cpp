/*
 * Converts station records between their fields and fixed-width bytes, and searches a station file
 * for the one that fits this workstation and user. Reading and writing both walk the same field
 * table, so they cannot disagree on the layout. The search by name alone finds the file in the
 * program's folder and hands it to the search on a given path.
 */
#include "printing/comandera/Comanderas.h"

#include <QDir>
#include <QFile>
#include <array>

#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Strings.h"

namespace ModGlobal {

namespace {

using Campo = QString RegistroComandera::*;
struct Definicion {
  Campo campo;
  int ancho;
};
// The order and widths here are the file layout. The widths must add up to kLargoRegistroComandera
// (910); a changed width moves every field after it.
constexpr std::array<Definicion, 17> kCampos = {{
    {&RegistroComandera::EquipoUsuario, 254},    {&RegistroComandera::NombreComandera, 150},
    {&RegistroComandera::PuertoSerie, 5},        {&RegistroComandera::Reservado1, 2},
    {&RegistroComandera::ImprimeTitulo, 1},      {&RegistroComandera::TextoTitulo, 150},
    {&RegistroComandera::ImprimeDireccion, 1},   {&RegistroComandera::TextoDireccion, 150},
    {&RegistroComandera::ImprimeComprobante, 1}, {&RegistroComandera::ImprimeCliente, 1},
    {&RegistroComandera::ImprimePie, 1},         {&RegistroComandera::TextoPie, 150},
    {&RegistroComandera::Reservado2, 1},         {&RegistroComandera::Reservado3, 20},
    {&RegistroComandera::Reservado4, 20},        {&RegistroComandera::DetalleEnDosLineas, 1},
    {&RegistroComandera::Reservado5, 2},
}};

}  // namespace

QByteArray EscribeRegistroComandera(const RegistroComandera& registro) {
  QByteArray r;
  // Windows-1252 uses one byte per character, so a width in characters is also the width in bytes.
  for (const Definicion& d : kCampos) r += vb::ToWindows1252(util::TextoAncho(registro.*d.campo, d.ancho));
  return r;
}

RegistroComandera LeeRegistroComandera(const QByteArray& bytes) {
  RegistroComandera r;
  int desde = 0;
  for (const Definicion& d : kCampos) {
    r.*d.campo = vb::FromWindows1252(bytes.mid(desde, d.ancho));
    desde += d.ancho;
  }
  return r;
}

bool LeeComanderas(const QString& archivo, const QString& NombreBuscado, RegistroComandera& registro) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QString clave = (util::NombrePC() + QLatin1Char('|') + util::UsuarioWindows()).trimmed();
  // Whole records only: a file of 2000 bytes counts as 2, and its last 180 bytes are not read.
  const qint64 registros = f.size() / kLargoRegistroComandera;
  for (qint64 i = 0; i < registros; ++i) {
    const QByteArray bytes = f.read(kLargoRegistroComandera);
    if (bytes.size() != kLargoRegistroComandera) break;
    // The caller's record is overwritten by each one tried, which is why it means nothing after a
    // false result.
    registro = LeeRegistroComandera(bytes);
    if (!vb::Igual(util::QuitaRelleno(registro.EquipoUsuario), clave)) continue;
    const QString nombre = util::QuitaRelleno(registro.NombreComandera);
    // A record without a name is passed over even when the caller accepts any station.
    if (nombre.isEmpty()) continue;
    if (!NombreBuscado.isEmpty() && !vb::Igual(NombreBuscado, nombre)) continue;
    return true;
  }
  return false;
}

bool LeeComanderas(const QString& NombreBuscado, RegistroComandera& registro) {
  // The file's name is found without regard to letter case.
  const QDir carpeta(util::CarpetaPrograma());
  // If no file matches, the standard name stays and the open fails, which gives false.
  QString nombre = kArchivoComanderas;
  for (const QString& n : carpeta.entryList(QDir::Files))
    if (vb::Igual(n, kArchivoComanderas)) nombre = n;
  return LeeComanderas(carpeta.filePath(nombre), NombreBuscado, registro);
}

}  // namespace ModGlobal
