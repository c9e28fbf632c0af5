// The registry of the stock side's services and the neutral answers of the Stock module.
#include "voucher/engine/ServiciosStock.h"

#include "data/SesionDatos.h"
#include "platform/util/Valores.h"
#include "voucher/engine/UnidadesMedida.h"

#include "platform/vb/Error.h"
#include "platform/vb/Ranura.h"
#include "platform/vb/Strings.h"

namespace voucher {

namespace {
constexpr int kErrObjetoNoEstablecido = 91;
}

bool TrazabilidadStock::IdArticuloTieneInsumos(const QString&, std::vector<InsumoArticulo>& lista, bool soloVerifica) {
  if (!soloVerifica) lista.assign(1, InsumoArticulo{});
  return false;
}

QString TrazabilidadStock::AsignarNumeroComprobante(const QString&, const QString& Sucursal, const QString& Letra) {
  return Sucursal + QStringLiteral("00000001") + Letra;
}

bool TrazabilidadStock::ArticuloTieneLotes(const QString&, const QString&, std::vector<LoteConsumo>& lotes, double) {
  lotes.clear();
  return false;
}

bool TrazabilidadStock::IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& UnidadA, QString& operador,
                                                     const QString& UnidadB, double& coeficiente, bool& sinUnidad) {
  // The least the plain path needs: the article's equivalence table, either way round.
  sinUnidad = false;
  bool inverso = false;
  const QString c = unidades::CoeficienteEquivalencia(data::SesionDatos::Actual().DbDllPrincipal(), IdArticulo, UnidadA,
                                                      UnidadB, inverso);
  coeficiente = util::TextoANumero(c);
  if (c.isEmpty() || coeficiente == 0) {
    operador.clear();
    coeficiente = 0;
    return false;
  }
  operador = inverso ? QStringLiteral("/") : QStringLiteral("*");
  return true;
}

void TrazabilidadStock::ControlStock(const QString&, const QString&, const QString&, double&) {}

double TrazabilidadStock::ConvierteCantidadUnidad(const QString& Articulo, const QString& UnidadOrigen, double cantidad,
                                                  const QString& UnidadDestino) {
  if (cantidad == 0) return 0;
  if (vb::Trim(UnidadOrigen).compare(vb::Trim(UnidadDestino), Qt::CaseInsensitive) == 0) return cantidad;
  // The equivalence asked from the target unit to the origin: "*" when the table states the
  // target in origin units, "/" when it states the origin in target units.
  QString operador;
  double coeficiente = 0;
  bool sinUnidad = false;
  if (!IdArticuloTieneEquivalencias(Articulo, UnidadDestino, operador, UnidadOrigen, coeficiente, sinUnidad)) return 0;
  double convertida = 0;
  if (operador == QLatin1String("*")) {
    convertida = cantidad / coeficiente;
  } else if (operador == QLatin1String("/")) {
    convertida = cantidad * coeficiente;
  }
  return vb::Currency::FromDouble(convertida).ToDouble();
}

double TrazabilidadStock::ConvierteCantidadUnidadCy(const QString& Articulo, QString& UnidadDestino, double cantidad,
                                                    const QString& UnidadOrigen) {
  if (vb::Trim(UnidadOrigen).compare(vb::Trim(UnidadDestino), Qt::CaseInsensitive) == 0) return cantidad;
  QString operador;
  double coeficiente = 0;
  bool sinUnidad = false;
  if (!IdArticuloTieneEquivalencias(Articulo, UnidadDestino, operador, UnidadOrigen, coeficiente, sinUnidad)) return cantidad;
  if (operador == QLatin1String("*")) return cantidad / coeficiente;
  if (operador == QLatin1String("/")) return cantidad * coeficiente;
  return cantidad;
}

ServiciosStock& ServiciosStock::Actual() { return vb::Ranura<ServiciosStock>::La().Actual(); }

TrazabilidadStock& ServiciosStock::Stock() const {
  static TrazabilidadStock neutro;
  return stock ? *stock : neutro;
}

std::unique_ptr<DialogoLotesSeries> ServiciosStock::NuevoLotesSeries() const {
  std::unique_ptr<DialogoLotesSeries> d = fabricaLotesSeries ? fabricaLotesSeries() : nullptr;
  if (!d) vb::Raise(kErrObjetoNoEstablecido, QStringLiteral("FrmCargaLotesySeries"));
  return d;
}

std::unique_ptr<DialogoLotePosicion> ServiciosStock::NuevoLotePosicion() const {
  std::unique_ptr<DialogoLotePosicion> d = fabricaLotePosicion ? fabricaLotePosicion() : nullptr;
  if (!d) vb::Raise(kErrObjetoNoEstablecido, QStringLiteral("FrmLoteyPosicion"));
  return d;
}

void ServiciosStock::Reset() {
  stock.reset();
  fabricaLotesSeries = nullptr;
  fabricaLotePosicion = nullptr;
}

}  // namespace voucher
