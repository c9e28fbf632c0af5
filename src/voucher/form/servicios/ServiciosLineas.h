#pragma once
// What the article line calculation asks of parts of the program built apart, one small
// interface each: the unit prompt of a line's equivalent quantity and the supervisor's approval
// of a voucher (the stock quantities of a row are the
// loader's service, ServiciosCarga). The program registers the real ones as they land; tests
// register fakes. With nothing registered the built-in ones answer: the unit prompt takes the
// proposed quantity as it stands, and an approval that needs a supervisor is refused
// (there is no approver).
#include <QString>
#include <memory>

class QLineEdit;

namespace voucher {

class VentanaComprobante;

// The unit prompt (FrmPideEquivalencia): shown modally with the article ("code - description"),
// the unit and the proposed equivalent quantity; the quantity the operator confirmed, "" when
// cancelled.
class PideEquivalencia {
 public:
  virtual ~PideEquivalencia() = default;
  virtual QString Equiv(const QString& articulo, const QString& unidad, const QString& propuesta) = 0;
};

// The supervisor's approval of the voucher (the approval dialog of the save): true when
// approved or when nothing needs approval.
class AutorizacionComprobante {
 public:
  virtual ~AutorizacionComprobante() = default;
  virtual bool ClaveAutorizacion(VentanaComprobante& ventana, const QString& tipo, const QString& idComprobante) = 0;
};

class ServiciosLineas {
 public:
  static ServiciosLineas& Actual();

  std::shared_ptr<PideEquivalencia> equivalencia;
  std::shared_ptr<AutorizacionComprobante> autorizacion;

  // The registered ones, else the built-in ones.
  PideEquivalencia& Equivalencia();
  AutorizacionComprobante& Autorizacion();

  // Nothing registered.
  void Reset();
};

}  // namespace voucher
