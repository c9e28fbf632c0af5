/*
 * Builds station records with fixed print options and saves a list of them as one file, each
 * record encoded by ModGlobal::EscribeRegistroComandera and appended in list order.
 */
#include "support/Comanderas.h"

#include <QDir>
#include <QSaveFile>

namespace qxtest {

ModGlobal::RegistroComandera Estacion(const QString& equipoUsuario, const QString& nombre, const QString& puerto) {
  ModGlobal::RegistroComandera r;
  r.EquipoUsuario = equipoUsuario;
  r.NombreComandera = nombre;
  r.PuertoSerie = puerto;
  r.ImprimeTitulo = QStringLiteral("S");
  r.ImprimeDireccion = QStringLiteral("S");
  r.ImprimeComprobante = QStringLiteral("S");
  r.ImprimeCliente = QStringLiteral("S");
  r.ImprimePie = QStringLiteral("S");
  r.TextoPie = QStringLiteral("Gracias por su visita");
  r.DetalleEnDosLineas = QStringLiteral("N");
  return r;
}

bool EscribeComanderas(const QString& carpeta, const QList<ModGlobal::RegistroComandera>& registros) {
  QSaveFile f(QDir(carpeta).filePath(ModGlobal::kArchivoComanderas));
  if (!f.open(QIODevice::WriteOnly)) return false;
  for (const ModGlobal::RegistroComandera& r : registros) f.write(ModGlobal::EscribeRegistroComandera(r));
  // QSaveFile writes to a temporary file, so the previous stations file stays whole until commit()
  // replaces it; an earlier failed write makes commit() return false.
  return f.commit();
}

}  // namespace qxtest
