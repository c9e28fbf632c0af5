// FrmMvVentas: the point of sale, letter and next number of the chosen voucher type, from the
// books of the type (ast.Obtener_Nro_Comprobante, voucher/engine/ast.h).
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::AsignarNumeroComprobante(bool Reasignar) {
  const QString tipo = FNTC();
  auto& sesion = ModGlobal::Estado();
  data::DB_Dll& db = sesion.DbDllPrincipal();
  if (!db.gOpenFlag) return;
  QLineEdit* sucursal = CampoEncabezado(QStringLiteral("SUCURSAL"));
  QLineEdit* numero = CampoEncabezado(QStringLiteral("NUMERO"));
  QLineEdit* letra = CampoEncabezado(QStringLiteral("LETRA"));
  QString condicionEmpresa = vb::Trim(Comprobante.CondIvaEmpresa);
  if (condicionEmpresa.isEmpty()) condicionEmpresa = vb::Trim(sesion.CondicionIvaEmpresa);
  QString tc = tipo;
  QString suc, nro;
  QString let = ast::LetraComprobante(condicionEmpresa, CampoEncabezado(QStringLiteral("CONDICIONIVA"))->text());
  // A letter no book of the type serves is not asked for: the book choice then gives the book's
  // own (a work order keeps the letter it is asked for).
  const vb::Variant sirve = db.DatosTabla(QStringLiteral("V_TA_CPTE"), util::CodigoSQL(tipo), QStringLiteral("CODIGO"),
                                          QStringLiteral("CODIGO"), vb::Variant(8),
                                          QStringLiteral("Letras LIKE ") + db.SQLValue(QStringLiteral("%") + let + QStringLiteral("%")));
  if (vb::Trim(sirve.AsString()).isEmpty()) let.clear();
  bool modifica = true;
  // In the electronic-invoice mode the header keeps the station's electronic point of sale: the
  // books give the number and the letter only.
  const QString electronico = Inicio.ModoFacturaElectronica ? vb::Trim(Inicio.PuntoVentaElectronico) : QString();
  // The header only proposes the number: the number's check against the stored vouchers of its
  // kind is the save's.
  ast::Obtener_Nro_Comprobante(tc, suc, nro, let, modifica, false, vb::Trim(CampoEncabezado(QStringLiteral("FECHA"))->text()),
                               sesion.UnidadNegocioActual, Comprobante.EsComprobanteElectronico);
  // Every book of the type is used up (the operator was told): the header stays as it was.
  if (nro.isEmpty()) return;
  if (!electronico.isEmpty()) suc = electronico;
  if (Comprobante.EsRemitoProformaContado) suc = QStringLiteral("9999");
  qint64 siguiente = nro.toLongLong();
  if (Reasignar) {
    // The proposed number is moved past the vouchers already stored under it.
    for (int vueltas = 0; vueltas < 10000; ++vueltas) {
      const QString id = suc + QString::number(siguiente).rightJustified(8, QLatin1Char('0')) + let;
      const vb::Variant hay = db.DatosTabla(QStringLiteral("V_MV_CPTE"), id, QStringLiteral("IDCOMPROBANTE"),
                                            QStringLiteral("IDCOMPROBANTE"), vb::Variant(8),
                                            QStringLiteral("TC = ") + db.SQLValue(tipo));
      if (vb::Trim(hay.AsString()).isEmpty()) break;
      ++siguiente;
    }
  }
  sucursal->setText(suc);
  numero->setText(QString::number(siguiente).rightJustified(8, QLatin1Char('0')));
  letra->setText(let);
  numero->setProperty("Modificable", modifica);
}

}  // namespace voucher
