#pragma once
// The renumbering of stored vouchers (FrmRenumera's members without the window): a stored voucher
// moved to a new point of sale, number and letter (and type) in one transaction, every row of it
// under the new key and nothing left under the old one; the range run of the renumbering window;
// the purchase-order stock re-pointing; and the small numbering and accounting lookups the moves
// use. Qt Core only: the window (voucher/form/widgets/FrmRenumera.h) shows the fields and labels
// of an instance, and the main window uses a worker instance whose fields stay empty (no date
// range, the destination type that of the source, every refusal shown).
//
// The move's script runs as the program's transaction scripts run (data::TransaccionScript): it
// opens the transaction, and the commit or the rollback follows in a later call on the same
// connection, so that a failing statement or a lost connection leaves everything as it was.
#include <QMap>
#include <QString>
#include <QVariantList>
#include <functional>

#include "platform/vb/Variant.h"

namespace voucher {

class MotorRenumera {
 public:
  MotorRenumera();

  // ---- the window's fields, by DataField (letter case ignored) --------------------------------
  // TC, SUC, NRO, LETRA, NROHASTA, TC_D, SUC_D, NRO_D, LETRA_D, FH_DESDE, FH_HASTA.
  QString Campo(const QString& dataField) const;
  void PoneCampo(const QString& dataField, const QString& texto);
  // ChkFinalizada: the purchase-order stock re-pointing of a range run.
  bool Finalizada = false;
  // LblMensaje and lbl01(0..3).
  QString LblMensaje = QStringLiteral(".");
  QString lbl01[4] = {QStringLiteral("."), QStringLiteral("."), QStringLiteral("."), QStringLiteral(".")};
  // Called after every change of a field or a label that the window shows.
  std::function<void()> AlCambiar;
  // The running program is the stand-alone renumbering program (its single-voucher run ends
  // with "PROCESO FINALIZADO").
  std::function<bool()> EsProgramaRenumeracion;

  // ---- numbering and accounting lookups ------------------------------------------------------
  void AsignarNumeroComprobante(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                                const QString& Cuenta);
  QString ObtieneEQCpteCont(const QString& TC);
  QString ObtieneTipoRegCont(const QString& TC);
  void ObtieneCuentaIVACF(std::int16_t CondIva, QString& CuentaIVA, QString& CuentaIVAREC);
  void ObtieneCuentaIVADF(std::int16_t CondIva, QString& CuentaIVA, QString& CuentaIVAREC);
  long UltimoNumeroAsiento(const vb::Variant& Mes, const vb::Variant& Periodo,
                           const vb::Variant& Tipo_Reg = vb::Variant());
  void GrabaUltimoCpte(const QString& TC, const QString& Sistema, const QString& Sucursal, const QString& Numero,
                       const QString& Letra, bool GenerarSQL, QString& SQLCpte);
  static bool nin(const vb::Variant& Valor, const std::vector<vb::Variant>& Valores);

  // ---- the moves -----------------------------------------------------------------------------
  // Moves the stored voucher; with SoloDevolverSentencia only its script (from " BEGIN
  // TRANSACTION ", without its end) comes back in SentenciaSQL. True when the move was committed.
  bool GeneraFacturaEnBaseAOtra(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra,
                                bool SoloDevolverSentencia, QString& SentenciaSQL);
  // The move with input checks (no zero point of sale or number, the same letter), without date
  // range, return-only mode or action row. True when committed.
  bool ControlaNumeroOC(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                        const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra);
  // "&Renumerar": one voucher, or the range NRO..NROHASTA to NRO_D onwards.
  void Command1_Click();
  // While a range runs (the window disables its command meanwhile).
  bool EnCurso() const { return enCurso_; }

  // The whole-number value of a text (its leading digits) with zeros to `ancho` ("5" -> "0005").
  static QString Formato(const QString& texto, int ancho);
  // The column list of a table as the copies write it: "[a] ,[b] ,...[z] " without Id.
  static QString ListaColumnas(const QStringList& columnas);
  // The list with the bracketed name replaced by `valor`, letter case ignored.
  static QString Reemplaza(const QString& lista, const QString& nombre, const QString& valor);

 private:
  struct Movimiento;
  bool Mueve(Movimiento& m);
  bool RepuntaStockOC();
  QString Columnas(const QString& tabla, bool* ok);
  void Cambio();

  QMap<QString, QString> campos_;
  bool enCurso_ = false;
};

}  // namespace voucher
