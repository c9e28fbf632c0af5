#include "voucher/form/ServiciosArticulo.h"

#include "lookup/maestros/Articulos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Ranura.h"
#include "platform/vb/Strings.h"

namespace voucher {

double ServiciosArticulo::ControlStock(const QString& deposito, const QString& articulo, const QString&) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT CANTIDADUD FROM STK_SALDOS with(nolock) WHERE IDARTICULO = ") +
                      db.SQLValue(util::CodigoSQL(articulo, 25)) + QStringLiteral(" AND IDDEPOSITO = ") +
                      db.SQLValue(util::CodigoSQL(deposito, 4)),
                  rs);
  const double stock = maestros::HayFila(rs) ? util::TextoANumero(maestros::Campo(rs, QStringLiteral("CANTIDADUD"))) : 0;
  db.CierraRecordset(rs);
  return stock;
}

QString ServiciosArticulo::ConsultaUnidadArticulo(data::DB_Dll& db, const QString& articulo) {
  // The article's row as the article lookup reads it: a row the lookup read is not read again.
  return ModGlobal::ConsultaArticulo(db, articulo);
}

QString ServiciosArticulo::ObtieneUnidadArticulo(const QString& articulo) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, ConsultaUnidadArticulo(db, articulo), rs);
  const QString unidad = maestros::HayFila(rs) ? vb::Trim(maestros::Campo(rs, QStringLiteral("IDUNIDAD"))) : QString();
  db.CierraRecordset(rs);
  return unidad;
}

ResultadoTalles ServiciosArticulo::FrmSexoTalleColor(double, const QString&, const QString&) { return {}; }

ResultadoAltaArticulo ServiciosArticulo::FrmArtAlta(const QString&, const QString&) { return {}; }

void ServiciosArticulo::FrmDespacho(QString&, QString&, QString&) {}

void ServiciosArticulo::CargarArticuloPanel(VentanaComprobante&, const QString&, bool) {}

ServiciosArticulo& ServiciosArticulo::Actual() { return vb::Ranura<ServiciosArticulo>::La().Actual(); }

ServiciosArticulo* ServiciosArticulo::Instalar(ServiciosArticulo* servicios) {
  return vb::Ranura<ServiciosArticulo>::La().Instalar(servicios);
}

}  // namespace voucher
