#include "accounting/ClsCCosto.h"

#include "accounting/LectorInsert.h"
#include "data/DB_Dll.h"
#include "platform/util/Valores.h"

namespace accounting {

bool ClsCCosto::CuentaConCCostos(const QString& cuenta) {
  // Both lookups are made, as the class always made them.
  const bool porCentros = db_->ExisteEnTabla(QStringLiteral("MA_CUENTASCCOSTO"), cuenta.trimmed(), QStringLiteral("CODIGO"));
  const bool porDistribucion =
      db_->ExisteEnTabla(QStringLiteral("MA_CUENTAS"), QString(), QStringLiteral("CODIGO"), nullptr, vb::Variant(8),
                        QStringLiteral("CODIGO=") + db_->SQLValue(vb::Variant(cuenta)) +
                            QStringLiteral(" AND (NOT CC_DIST IS NULL OR CC_DIST<>'')"));
  return porCentros || porDistribucion;
}

bool ClsCCosto::HayCuentasCC(const QStringList& ListaDeSentencias) {
  renglones_.assign(1, RenglonCCosto{});
  for (const QString& sentencia : ListaDeSentencias) {
    for (const InsertLeido& ins : LeeInserts(sentencia, QStringLiteral("MV_ASIENTOS"))) {
      if (ins.Posicion(QStringLiteral("CUENTA")) == 0 || !ins.PrimerValorTexto()) continue;
      RenglonCCosto r;
      r.Cuenta = ins.Valor(QStringLiteral("CUENTA")).trimmed();
      r.Importe = util::TextoAImporte(ins.Valor(QStringLiteral("IMPORTE")));
      if (!CuentaConCCostos(r.Cuenta)) continue;
      r.Periodo = ins.Valor(QStringLiteral("Periodo")).trimmed();
      r.NumeroAsiento = ins.Valor(QStringLiteral("[NUMERO ASIENTO]")).trimmed();
      r.DebeHaber = ins.Valor(QStringLiteral("[Debe-Haber]")).trimmed();
      r.TipoReg = ins.Valor(QStringLiteral("Tipo_Reg")).trimmed();
      // The currency keeps its blanks ("   1").
      r.Moneda = ins.Valor(QStringLiteral("Moneda"));
      r.Fecha = ins.Valor(QStringLiteral("Fecha")).trimmed();
      r.TC = ins.Valor(QStringLiteral("TC")).trimmed();
      r.Sucursal = ins.Valor(QStringLiteral("Sucursal")).trimmed();
      r.Numero = ins.Valor(QStringLiteral("Numero")).trimmed();
      r.Letra = ins.Valor(QStringLiteral("Letra")).trimmed();
      r.Secuencia = ins.Valor(QStringLiteral("Secuencia")).trimmed();
      renglones_.push_back(std::move(r));
    }
  }
  return renglones_.size() > 1;
}

QString ClsCCosto::SCriptCCosto(bool NumerarSecuencia, const QString& CCostoActual) {
  secuencia_ = NumerarSecuencia ? 0 : -1;
  QString resultado;
  for (std::size_t i = 1; i < renglones_.size(); ++i) {
    const RenglonCCosto& r = renglones_[i];
    // One fresh window per journal line.
    std::unique_ptr<VentanaCCosto> w = ventana_();
    w->CargarCcostos(r.Cuenta, r.Importe, QString(), CCostoActual);
    if (!w->HayCCostos()) continue;
    w->PoneTitulo(r.TC + QLatin1Char(' ') + r.Sucursal + QLatin1Char('-') + r.Numero + QLatin1Char(' ') + r.Letra);
    const bool cancelado = w->Pideconfirmacion() ? w->MuestraYCancela() : false;
    if (cancelado) {
      resultado = QStringLiteral("CANCELADO");
      break;
    }
    resultado += QStringLiteral("\r\n") +
                 w->SCriptCCosto(r.Periodo, r.NumeroAsiento, r.DebeHaber, r.TipoReg, r.Moneda, r.Fecha, r.Secuencia,
                                 secuencia_);
  }
  secuencia_ = 0;
  return resultado;
}

}  // namespace accounting
