#pragma once
// The tax authority's service status for the main window: can electronic vouchers be authorised
// from this workstation now? The check walks an authorisation's road without asking for a CAE
// (settings, CUIT, certificate and key, access ticket, connection, the service's health report
// and, when asked, the last number of one point of sale) and ends in one status record, kept as a
// cache for later calls. No error leaves the module: every failure is a status.
#include <QDateTime>
#include <QString>

namespace ModEstadoARCA {

struct EstadoARCAInfo {
  qint16 Codigo = 0;  // 0 unchecked, 1 OK, 2 with problems, 3 no answer, 4 not configured
  bool Operativo = false;
  QDateTime FechaVerificacion;  // invalid: no check yet
  QString Servicio;
  QString Mensaje = QStringLiteral("ARCA sin verificar.");
  QString Detalle;
  QString AppServer, DbServer, AuthServer;
  QString UrlWSAA, UrlWSFE;
  QString Cuit;
  QString UltimoComprobante;
};

// The module's state for the run: the last completed check, and the guard of a check in course.
struct EstadoModulo {
  EstadoARCAInfo UltimoEstado;
  bool HayUltimoEstado = false;
  bool VerificacionEnCurso = false;

  static EstadoModulo& Actual();
};

// The status, from the cache when a general call (no point of sale or type) finds a result at
// most `SegundosCache` seconds old and is not forced; a call made while a check runs answers the
// last result (or "Verificacion de ARCA en curso."). Answers `Operativo`.
bool IniciaVerificacionARCA(EstadoARCAInfo& Estado, int TipoComprobante, const QString& PuntoVenta, int SegundosCache,
                            bool Forzar);
// What the last call to the service found, kept as the status the label shows: answered (the
// service works, whatever it said of the voucher) or not.
void AnotaLlamadaARCA(bool respondio, const QString& detalle);
// Runs the check itself.
bool VerificaEstadoARCA(EstadoARCAInfo& Estado, int TipoComprobante, const QString& PuntoVenta);
// The label ("ARCA OK 14:05") and the multi-line detail of a status.
QString TextoEstadoARCA(const EstadoARCAInfo& Estado);
QString DetalleEstadoARCA(const EstadoARCAInfo& Estado);

}  // namespace ModEstadoARCA
