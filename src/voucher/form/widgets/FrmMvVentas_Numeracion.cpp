// FrmMvVentas: the point of sale, letter and next number of the chosen voucher type, from the
// books of the type (voucher/form/NumeracionComprobante.h).
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Strings.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/form/NumeracionComprobante.h"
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
  QDate fecha = QDate::fromString(vb::Trim(CampoEncabezado(QStringLiteral("FECHA"))->text()), QStringLiteral("dd/MM/yyyy"));
  if (!fecha.isValid()) fecha = ModGlobal::FechaServidor().date();
  QString condicionEmpresa = vb::Trim(Comprobante.CondIvaEmpresa);
  if (condicionEmpresa.isEmpty()) condicionEmpresa = vb::Trim(sesion.CondicionIvaEmpresa);
  const QString letraPedida =
      LetraComprobante(condicionEmpresa, CampoEncabezado(QStringLiteral("CONDICIONIVA"))->text(), fecha);
  const LibroComprobante libro = ElegirLibro(db, tipo, letraPedida, sesion.UnidadNegocioActual);
  if (!libro.encontrado) return;
  if (libro.agotado) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Todos los talonarios del comprobante ") + tipo +
                                  QStringLiteral(" se encuentran utilizados, debe dar de alta un nuevo talonario para el comprobante ") +
                                  tipo);
    return;
  }
  QString suc = Comprobante.EsRemitoProformaContado ? QStringLiteral("9999") : libro.sucursal;
  qint64 nro = libro.numero.toLongLong();
  if (Reasignar) {
    // The proposed number is moved past the vouchers already stored under it.
    for (int vueltas = 0; vueltas < 10000; ++vueltas) {
      const QString id = suc + QString::number(nro).rightJustified(8, QLatin1Char('0')) + libro.letra;
      const vb::Variant hay = db.DatosTabla(QStringLiteral("V_MV_CPTE"), id, QStringLiteral("IDCOMPROBANTE"),
                                            QStringLiteral("IDCOMPROBANTE"), vb::Variant(8),
                                            QStringLiteral(" AND TC = ") + db.SQLValue(tipo));
      if (vb::Trim(hay.AsString()).isEmpty()) break;
      ++nro;
    }
  }
  sucursal->setText(suc);
  numero->setText(QString::number(nro).rightJustified(8, QLatin1Char('0')));
  letra->setText(libro.letra);
  numero->setProperty("Modificable", libro.modificaNumeracion);
}

}  // namespace voucher
