// The engine object: creation and its settings, the per-voucher reset, the company's VAT and the
// two flags set on the dialog by name.
#include "voucher/engine/clsTotales.h"

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/ModGlobal.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/TotalesComun.h"

namespace voucher {

using namespace totales;

namespace {

bool Bandera(const char* clave) {
  return ModGlobal::Cfg(QString::fromLatin1(clave)).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
}

double Tasa(const char* clave) { return util::TextoAImporte(ModGlobal::Cfg(QString::fromLatin1(clave))).ToDouble(); }

bool EsEjecutable(const QString& nombre) {
  return !nombre.isEmpty() &&
         data::SesionDatos::Actual().NombreEjecutable.compare(nombre, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool clsTotales::EsProgramaCompras() { return EsEjecutable(ModGlobal::Estado().Instalacion.EjecutableCompras); }

clsTotales::clsTotales() {
  ajustes_.ClasePrecioOferta =
      static_cast<std::int16_t>(vb::Val(ModGlobal::Cfg(QStringLiteral("ClasePrecioOferta"))));
  ajustes_.OfertaCantidadPrecioUnitario = Bandera("OfertaCantidadPrecioUnitario");
  ajustes_.OfertaPorDescuento = Bandera("OfertaPorDescuento");
  VerAlicIVA();
  ajustes_.Clase2ConIVA = Bandera("Clase2ConIVA");
  ajustes_.MaestroArticuloConIVA = Bandera("MaestroArticuloConIVA");
  ajustes_.CompraSoloLoDeLista = Bandera("CompraSoloLoDeLista");
  ajustes_.PreciosFinales = Bandera("PreciosFinales");
  ajustes_.PreciosFinalesPerc = Bandera("PreciosFinalesPerc");
  ajustes_.PreciosFinalesNeto = Bandera("PreciosFinalesNeto");
  if (EsProgramaCompras()) {
    ajustes_.PreciosFinales = false;
  } else if (EsEjecutable(QStringLiteral("QX_CARGAVTAPDV")) || EsEjecutable(QStringLiteral("QX_CARGAVTAPDVEP"))) {
    ajustes_.PreciosFinales = true;
  }
  ajustes_.CompraImporteListaBruto = Bandera("CompraImporteListaBruto");
  MpNombreEfectivo.clear();
  MpNombreTarjeta.clear();
}

clsTotales::~clsTotales() {
  // The dialog still held (the payments of the voucher just saved) goes hidden to the reserve.
  if (!dialogo_ || !reserva_) return;
  data::IgnoraErrores([&] { dialogo_->Unload(); });
  reserva_->Devuelve(std::move(dialogo_));
}

DialogoTotales& clsTotales::FrmMvVTotales() {
  if (!dialogo_) dialogo_ = reserva_ ? reserva_->Toma() : ServiciosTotales::Actual().NuevoDialogo();
  return *dialogo_;
}

void clsTotales::VerAlicIVA() {
  QString clave = QStringLiteral("CONDIVAEMPRESA");
  bool recorta = false;
  if (!vb::Trim(mUnegocio).isEmpty()) {
    // A business unit with its own tax id has its own VAT condition. Whether it has one is read
    // once per unit: every price without VAT asks again.
    if (!unidadLeida_ || unidadCuit_ != mUnegocio) {
      unidadConCuit_ = !ModGlobal::DatoUnidadNegocio(mUnegocio, QStringLiteral("Cuit")).isEmpty();
      unidadCuit_ = mUnegocio;
      unidadLeida_ = true;
    }
    if (unidadConCuit_) {
      clave = QStringLiteral("CONDICIONIVA_UN_") + vb::Trim(mUnegocio);
      recorta = true;
    }
  }
  const QString valor = ModGlobal::Cfg(clave);
  mCondicionIvaEmpresa = recorta ? vb::Trim(valor) : valor;
  gAlicIVA = Tasa("PIVA");
  gAlicIvaRec = Tasa("PIVARec");
  const double condicion = vb::Val(mCondicionIvaEmpresa);
  if ((condicion == 5 || condicion == 7) && !EsProgramaCompras()) {
    gAlicIVA = 0;
    gAlicIvaRec = 0;
  }
}

void clsTotales::Inicializa() {
  VerAlicIVA();
  mDescuento = mDescuento1 = mDescuento2 = mDescuento3 = 0;
  for (Money* m : {&mImporteFCAnticipo, &mImporteDescuento, &mImporteDescuento1, &mImporteDescuento2,
                   &mImporteDescuento3, &mSubtotal, &mImporteIVA, &mImporteIVARec, &mImporteIVA2, &mImporteIVA3,
                   &mImporteNetoDelIVA, &mImporteNetoDelIVA1, &mImporteNetoDelIVA2, &mImporteNetoDelIVA3,
                   &mImporteIVAInsumos, &mImporteIVAOtros, &mPercepcionIVA, &mPercepcionOTRAS, &mPercepcionIBrutos,
                   &mPercepcionGanancias, &mRetencionGanancias, &mImpuestoInterno, &mImpuestoITC, &mNetoGravado,
                   &mNetoNoGravado, &mNetoNOGravadoInsumos, &mTotal, &mServiciosSinIVA, &mRepuestosSinIVA,
                   &mOtrosSinIVA, &mTotalM3, &mTotalBL, &mTotalKG}) {
    *m = Money();
  }
  mCtaPercepcionesOTRAS.clear();
}

void clsTotales::AsignaTotalExacto(Money valor) {
  // Set by name on whatever dialog is registered: one without the property is left as it is.
  data::IgnoraErrores([&] { FrmMvVTotales().Asigna(PropTotales::pTotalExacto, vb::Variant(valor)); });
}

void clsTotales::AsignaEsComprobanteC(bool flag) {
  // As above: a dialog without the property keeps its own state.
  data::IgnoraErrores([&] { FrmMvVTotales().Asigna(PropTotales::pEsComprobanteC, vb::Variant(flag)); });
}

}  // namespace voucher
