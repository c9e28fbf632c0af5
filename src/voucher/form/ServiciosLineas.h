#pragma once
// What the article line calculation asks of parts of the program built apart, one small
// interface each: the unit routines of a line (equivalent units, measured and lumber-yard
// prices, the quantities in packages, kilos and cubic metres), the family check of an article
// line and the supervisor's approval of a voucher (the stock quantities of a row are the
// loader's service, ServiciosCarga). The program registers the real ones as they land; tests
// register fakes. With nothing registered the built-in ones answer: the unit routines leave the
// row as it is, the family check accepts, and an approval that needs a supervisor is refused
// (there is no approver).
#include <QString>
#include <memory>

class QLineEdit;

namespace voucher {

class FrmMvVentas;

// The unit, equivalence and measure routines of an article line. Each works on the current
// row of the window's article grid.
class UnidadesLinea {
 public:
  virtual ~UnidadesLinea() = default;
  // A quantity in an equivalent unit turned into the base unit; refreshes `editor` when given.
  virtual void AplicaEquivalenciaPendiente(FrmMvVentas& ventana, QLineEdit* editor, const QString& dataField) = 0;
  // The row's amounts re-expressed in the line unit (column 5) from column 70's.
  virtual void ExpresaEnOtraUnidad(FrmMvVentas& ventana) = 0;
  // The row's amounts back from column 70's unit to the base unit.
  virtual void VuelveAUnidadBase(FrmMvVentas& ventana) = 0;
  // The lumber-yard price by measures; `flag`: the length cell was accepted.
  virtual void PrecioPorMedidas(FrmMvVentas& ventana, bool flag) = 0;
  // The row's quantities in packages, kilos and cubic metres.
  virtual void CalculaUnidadesLinea(FrmMvVentas& ventana, bool flag) = 0;
  // The equivalent quantity of an article that asks for one.
  virtual void EquivalenciaUnidadRedondeo(FrmMvVentas& ventana) = 0;
};

// The family check of the current article row (it may refuse: message and ErrorValidacion).
class FamiliaLinea {
 public:
  virtual ~FamiliaLinea() = default;
  virtual void ValidaFamilia(FrmMvVentas& ventana) = 0;
};

// The supervisor's approval of the voucher (the approval dialog of the save): true when
// approved or when nothing needs approval.
class AutorizacionComprobante {
 public:
  virtual ~AutorizacionComprobante() = default;
  virtual bool ClaveAutorizacion(FrmMvVentas& ventana, const QString& tipo, const QString& idComprobante) = 0;
};

class ServiciosLineas {
 public:
  static ServiciosLineas& Actual();

  std::shared_ptr<UnidadesLinea> unidades;
  std::shared_ptr<FamiliaLinea> familia;
  std::shared_ptr<AutorizacionComprobante> autorizacion;

  // The registered ones, else the built-in ones.
  UnidadesLinea& Unidades();
  FamiliaLinea& Familia();
  AutorizacionComprobante& Autorizacion();

  // Nothing registered.
  void Reset();
};

}  // namespace voucher
