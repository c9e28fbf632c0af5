#include "accounting/ClsCCosto.h"

#include "accounting/LectorInsert.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Ado.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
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

std::optional<QSet<QString>> ClsCCosto::CuentasConCCostos(const QStringList& cuentas) {
  QStringList literales;
  QSet<QString> pedidas;
  for (const QString& c : cuentas) {
    const QString cuenta = c.trimmed();
    if (cuenta.isEmpty() || pedidas.contains(cuenta)) continue;
    pedidas.insert(cuenta);
    literales << db_->SQLValue(vb::Variant(cuenta));
  }
  QSet<QString> con;
  if (pedidas.isEmpty()) return con;
  const QString en = QStringLiteral(" IN (") + literales.join(QLatin1Char(',')) + QLatin1Char(')');
  bool sabido = true;
  // A failed read is not shown: the accounts are then looked up one by one, and those lookups
  // report their own failures as they always did.
  const bool leido = data::CorrerPaso(
      [&] {
        con.clear();
        sabido = true;
        ado::Recordset rs;
        db_->AbrirRecordset(QStringLiteral("SELECT LTRIM(RTRIM(CODIGO)) AS CODIGO FROM MA_CUENTASCCOSTO with(nolock) "
                                           "WHERE LTRIM(RTRIM(CODIGO))") +
                                en +
                                QStringLiteral(" UNION SELECT CODIGO FROM MA_CUENTAS with(nolock) WHERE CODIGO") + en +
                                QStringLiteral(" AND (NOT CC_DIST IS NULL OR CC_DIST<>'')"),
                            rs);
        if (rs.State() == ado::adStateClosed) throw vb::VbError(3704, QStringLiteral("MA_CUENTASCCOSTO"));
        while (!rs.Eof()) {
          const QString codigo = vb::CStr(rs.Fields(QStringLiteral("CODIGO")).Value()).trimmed();
          if (pedidas.contains(codigo)) con.insert(codigo);
          else sabido = false;
          rs.MoveNext();
        }
        db_->CierraRecordset(rs);
        return true;
      },
      [](const data::ErrorCapturado&, int) { return data::Tras::Salir; });
  if (!leido || !sabido) return std::nullopt;
  return con;
}

bool ClsCCosto::HayCuentasCC(const QStringList& ListaDeSentencias) {
  renglones_.assign(1, RenglonCCosto{});
  QStringList cuentas;
  for (const QString& sentencia : ListaDeSentencias) {
    for (const InsertLeido& ins : LeeInserts(sentencia, QStringLiteral("MV_ASIENTOS"))) {
      if (ins.Posicion(QStringLiteral("CUENTA")) == 0 || !ins.PrimerValorTexto()) continue;
      cuentas << ins.Valor(QStringLiteral("CUENTA")).trimmed();
    }
  }
  // Every journal account looked up at once; each apart only when that read cannot tell.
  const std::optional<QSet<QString>> conCentros = CuentasConCCostos(cuentas);
  for (const QString& sentencia : ListaDeSentencias) {
    for (const InsertLeido& ins : LeeInserts(sentencia, QStringLiteral("MV_ASIENTOS"))) {
      if (ins.Posicion(QStringLiteral("CUENTA")) == 0 || !ins.PrimerValorTexto()) continue;
      RenglonCCosto r;
      r.Cuenta = ins.Valor(QStringLiteral("CUENTA")).trimmed();
      r.Importe = util::TextoAImporte(ins.Valor(QStringLiteral("IMPORTE")));
      if (conCentros ? !conCentros->contains(r.Cuenta) : !CuentaConCCostos(r.Cuenta)) continue;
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
