#pragma once
// What the voucher window asks of subsystems built after it, behind one small interface each
// registry slot: the tax authority's service status and the electronic numbering check
// (electronic invoicing) and the archive of the autosave file (side dialogs and autosave). The
// program registers the real ones at start-up as they land; tests register fakes
// (tests/support/ServiciosComprobanteFalso.h). With nothing registered the built-in ones answer:
// no status ("ARCA sin configurar") and no autosave.
#include <QDateTime>
#include <QString>
#include <memory>

namespace voucher {

// The tax authority's service status (EstadoARCAInfo).
struct EstadoARCAInfo {
  bool OK = false;
  QString Estado;      // "ok", "con problemas", "sin respuesta", "sin configurar", "sin verificar"
  QString Mensaje;
  QString AppServer, DbServer, AuthServer;
  QString Servicio;
  QDateTime Verificado;  // invalid: never checked
};

class EstadoARCA {
 public:
  virtual ~EstadoARCA() = default;
  // The status, reusing one not older than `maxSegundos` unless forced; returns its OK flag.
  virtual bool IniciaVerificacionARCA(EstadoARCAInfo& estado, int forzar, const QString& servicio, int maxSegundos,
                                      int otro) = 0;
  virtual QString TextoEstadoARCA(const EstadoARCAInfo& estado) = 0;
  virtual QString DetalleEstadoARCA(const EstadoARCAInfo& estado) = 0;
  // The numbering check of the electronic points of sale of a base type.
  virtual void VerificaNumeracionFE(const QString& tipo) = 0;
};

class Autosave {
 public:
  virtual ~Autosave() = default;
  virtual bool HayAutosave() = 0;
  // Renames the autosave file of the voucher being entered to its dated archive name.
  virtual void ArchivaAutosave(const QString& motivo) = 0;
};

class ServiciosComprobante {
 public:
  static ServiciosComprobante& Actual();

  std::shared_ptr<EstadoARCA> arca;
  std::shared_ptr<Autosave> autosave;

  // The registered ones, else the built-in ones.
  EstadoARCA& ARCA();
  Autosave& AutoGuardado();

  // Nothing registered.
  void Reset();
};

}  // namespace voucher
