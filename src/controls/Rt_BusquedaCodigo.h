#pragma once
// Rt_BusquedaCodigo: the routines the hosts of the code-search field share. ObtieneCfgSP reads
// one configuration value through the stored procedure sp1_getCfg on the main connection
// (DB_Dll.gCnn); MuestraBusqueda, which places the field over a host's code field, is the
// window side (controls/widgets/Rt_BusquedaCodigoHost.h).
#include <QString>
#include <QStringList>

namespace Rt_BusquedaCodigo {

// The keys whose text may live in the second column (ValorAux).
inline const QStringList kClavesAuxiliares = {"Mensaje_Respuesta",    "Mensaje_Recibido",
                                              "Mensaje_Bienvenida",   "Mensaje_FueraHorario",
                                              "Mensaje_ContactosIgnorados", "TEXTOCONEXION_DEFAULT",
                                              "TEXTOCONEXION_DEFAULT2"};

// The value of key C (one blank when it has no row) and, in A, the row's auxiliary value. A
// failing step shows the common error dialog under "sp_Cfg": Ignore goes on, any other answer
// gives "".
QString ObtieneCfgSP(const QString& C, QString& A);

}  // namespace Rt_BusquedaCodigo

namespace controls {
// Registers the suite database's stored procedure sp1_getCfg for SQLite connections (on
// PostgreSQL it is a function of schema/engine/postgresql.sql).
void RegistraRutinasBusqueda();
}  // namespace controls
