#pragma once
// The shared state of the statement builders (the pending field list CamposSQL) and the session
// services that the shared routines call above themselves.
//
// The routines here sit below the session (src/session): they cannot call ModGlobal.MensajeError,
// RegistraErrorBase or Cfg directly. The session installs its own ServiciosComunes at start-up
// (EstadoComun::Actual().SetServicios); until it does, a basic one serves: the error box of the
// utility library, no AUX_ERR row, no configuration ("" for every key).
//
// One instance serves the process: EstadoComun::Actual(). A session struct that wants to own it
// installs its own with Instalar(); tests call Actual().Reset() when they end.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "common/format/ListasGrillas.h"
#include "data/Pasos.h"
#include "platform/util/Dialogos.h"

namespace data {
class DB_Dll;
}

namespace ModGlobal {

// One column of the row being composed: the column text and its value as a finished literal.
struct CampoSQL {
  QString Campo;
  QString Valor;
};

// The pending field list. Three states: unallocated (at start, after ArmaInsertSQL), one empty
// element (after ArmaSentenciaSQL) and filled.
class ListaCamposSQL {
 public:
  bool Asignada() const { return asignada_; }
  int Cantidad() const { return static_cast<int>(items_.size()); }
  // Upper bound as VB reports it; raises 9 (subscript out of range) when unallocated.
  int UBound() const;
  // Raises 9 outside 0..UBound.
  CampoSQL& operator[](int i);
  const CampoSQL& operator[](int i) const;
  const std::vector<CampoSQL>& Items() const { return items_; }

  // ReDim (n + 1 elements, 0..n), empty.
  void ReDim(int ubound);
  // ReDim Preserve to one more element; raises 9 when unallocated.
  void Crecer();
  // Erase: back to unallocated.
  void Vaciar();
  // Writers that fill it directly append whole columns.
  void Agregar(const QString& campo, const QString& valor);

 private:
  bool asignada_ = false;
  std::vector<CampoSQL> items_;
};

// What the shared routines need of the session.
class ServiciosComunes {
 public:
  virtual ~ServiciosComunes();
  // ModGlobal.MensajeError: shows the error, logs it, returns the answer (4 Retry, 5 Ignore,
  // 3 Abort...; 0 when the error number is 0).
  virtual short MensajeError(const util::ErrorLib& error, int botones, const QString& rutina);
  // ModGlobal.RegistraErrorBase: one AUX_ERR row; never fails.
  virtual void RegistraErrorBase(const QString& sentenciaSQL, const QString& proceso, int numeroError,
                                 const QString& descripcion);
  // ModGlobal.Cfg of a key in a group.
  virtual QString Cfg(const QString& clave, const QString& grupo);
  // ModGlobal.CantidadDecimales: the configured number of amount decimals (text).
  virtual QString CantidadDecimales();
  // The running program's executable name without extension.
  virtual QString NombreEjecutable();
  // The main database-access object of the session.
  virtual data::DB_Dll& DbDllPrincipal();
};

struct EstadoComun {
  EstadoComun();
  ~EstadoComun();
  EstadoComun(const EstadoComun&) = delete;
  EstadoComun& operator=(const EstadoComun&) = delete;

  // CamposSQL: the one pending field list of the writers.
  ListaCamposSQL CamposSQL;
  // GruposTotalizador: the breakdown list of the control totals (rubro or article type, and the
  // quantity), rebuilt by every totalling.
  QList<GrupoTotalizador> GruposTotalizador;

  ServiciosComunes& Servicios();
  // nullptr: the basic services again.
  void SetServicios(std::shared_ptr<ServiciosComunes> servicios);

  // The field list back to unallocated, the breakdown list empty; the services back to the basic ones.
  void Reset();

  static EstadoComun& Actual();
  // Puts `estado` in place of the built-in instance (nullptr: the built-in one again) and
  // returns the one in use before. The caller keeps ownership.
  static EstadoComun* Instalar(EstadoComun* estado);

 private:
  std::shared_ptr<ServiciosComunes> servicios_;
};

// The error handler of a routine that reports through MensajeError under its own name: Retry (4)
// runs the failed step again, Ignore (5) goes on with the next one, any other answer leaves.
data::Manejador ManejadorMensajeError(const QString& rutina, int botones = 18);

}  // namespace ModGlobal
