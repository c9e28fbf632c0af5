#include "voucher/form/ServiciosValidacion.h"

#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Ranura.h"
#include "platform/vb/Strings.h"

namespace voucher {

ServiciosValidacion::~ServiciosValidacion() = default;

bool ServiciosValidacion::ValidaReparto(const QString& codigo, QString& mensaje, bool& error, std::int16_t& idReparto) {
  error = false;
  const QString c = vb::Trim(codigo);
  if (c.isEmpty()) return true;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT IDCOMPROBANTE FROM MV_VIAJES with(nolock) WHERE IDCOMPROBANTE = ") + db.SQLValue(c) +
                      QStringLiteral(" AND TC = 'VJ' AND ISNULL(ANULADA, 0) = 0"),
                  rs);
  const bool hay = maestros::HayFila(rs);
  db.CierraRecordset(rs);
  if (!hay) {
    error = true;
    mensaje = QStringLiteral("El reparto informado es inexistente o se encuentra finalizado!!!");
    return false;
  }
  idReparto = c.length() == 13 ? 0 : static_cast<std::int16_t>(util::TextoANumero(c));
  return true;
}

bool ServiciosValidacion::AnulacionCompleta(const QString&, const QString&, const QString&, const QString&) {
  return false;
}

bool ServiciosValidacion::GeneraFacturaEnBaseAOtra(const QString&, const QString&, const QString&, const QString&,
                                                   const QString&) {
  return false;
}

void ServiciosValidacion::ValidacionesNotasPedidos(VentanaComprobante&, QString&) {}

// The cash register keeps no close rows in this schema yet: every box is open.
QString ServiciosValidacion::EstadoCaja(const QString&, const QString&) { return QStringLiteral("Abierto"); }

QString ServiciosValidacion::ObtieneImpresoraComprobante(const QString&, const QString&) { return QString(); }

bool ServiciosValidacion::ConfiguraImpresoraCpte(const QString&, const QString&) { return true; }

QString ServiciosValidacion::ConsultaNumeroFiscal(const QString&, const QString&, QString&, QString&) { return QString(); }

ServiciosValidacion& ServiciosValidacion::Actual() { return vb::Ranura<ServiciosValidacion>::La().Actual(); }

ServiciosValidacion* ServiciosValidacion::Instalar(ServiciosValidacion* servicios) {
  return vb::Ranura<ServiciosValidacion>::La().Instalar(servicios);
}

}  // namespace voucher
