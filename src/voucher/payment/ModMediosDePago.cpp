#include "voucher/payment/ModMediosDePago.h"

#include <array>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/MsgBox.h"
#include "voucher/engine/Acceso.h"
#include "voucher/payment/VentanasMediosPago.h"

namespace ModMediosDePago {

namespace {

struct ColumnaMP {
  const char* titulo;
  int ancho;  // in capital letters X; 0 hidden
};

constexpr std::array<ColumnaMP, kColumnasMP> kColumnas{{
    {"Cpte", 5},
    {"Descripcion", 18},
    {"Cod.Bco.", 7},
    {"Banco", 12},
    {"Serie", 5},
    {"Numero", 9},
    {"Vencimiento", 10},
    {"Importe", 10},
    {"Clearing", 7},
    {"SocioNro", 0},
    {"CuponNro", 0},
    {"Cuotas", 0},
    {"Autorizacion/Bco.Destino", 14},
    {"Observaciones", 0},
    {"AuxCuentaOrigen", 0},
    {"AuxMedioDePago", 0},
    {"Moneda", 0},
    {"Cotizacion", 0},
}};

}  // namespace

QString TituloColumnaMP(int columna) {
  if (columna < 0 || columna >= kColumnasMP) return QString();
  return QString::fromLatin1(kColumnas[static_cast<size_t>(columna)].titulo);
}

void InicializaGridsMP(ui::FlexGrid& grilla, const voucher::MedidaTexto& obj) {
  grilla.SetRows(0);
  grilla.SetCols(kColumnasMP);
  grilla.SetRows(2);
  grilla.SetFixedRows(1);
  grilla.SetFixedCols(0);
  for (int c = 0; c < kColumnasMP; ++c) {
    const ColumnaMP& col = kColumnas[static_cast<size_t>(c)];
    grilla.SetTextMatrix(0, c, QString::fromLatin1(col.titulo));
    grilla.SetColWidth(c, col.ancho == 0 ? 0 : obj.w(col.ancho));
  }
  grilla.MoverA(1, 0);
}

void PideDatosTarjetaCredito(QString& pCodigoCta, QString& pDescripcionCta, QString& SocioNro, QString& CuponNro,
                             QString& Cuotas, QString& Autorizacion, QString& Observaciones) {
  std::shared_ptr<payment::VentanaDatosTarjeta> v;
  data::CorrerPasos(
      {
          [&] {
            v = ui::CreaFormularioPorNombre<payment::VentanaDatosTarjeta>(payment::kClaseFrmDatosTarjeta);
            return v != nullptr;
          },
          [&] {
            v->pCodigoCta = pCodigoCta;
            v->pDescripcionCta = pDescripcionCta;
            v->SocioNro = SocioNro;
            v->CuponNro = CuponNro;
            v->Cuotas = Cuotas;
            v->Autorizacion = Autorizacion;
            v->Observaciones = Observaciones;
            return true;
          },
          [&] {
            v->Show(1);
            return true;
          },
          [&] {
            pCodigoCta = v->pCodigoCta;
            pDescripcionCta = v->pDescripcionCta;
            SocioNro = v->SocioNro;
            CuponNro = v->CuponNro;
            Cuotas = v->Cuotas;
            Autorizacion = v->Autorizacion;
            Observaciones = v->Observaciones;
            return true;
          },
      },
      voucher::ManejadorDb(QStringLiteral("PideDatosTarjetaCredito")));
  if (v) data::IgnoraErrores([&] { v->Unload(); });  // the window is released either way
}

bool PideCotizacion(QString& Moneda, vb::Currency& Cotizacion, QString& Cantidad, QString& Importe, const QString& Fecha) {
  std::shared_ptr<payment::VentanaCotizacion> v;
  data::CorrerPasos(
      {
          [&] {
            v = ui::CreaFormularioPorNombre<payment::VentanaCotizacion>(payment::kClaseFrmCotiz);
            return v != nullptr;
          },
          [&] {
            v->Cantidad = Cantidad;
            v->Importe = Importe;
            v->Moneda = Moneda;
            v->MonedaBloqueada = true;
            v->Fecha = Fecha;
            return true;
          },
          [&] {
            v->Show(1);
            return true;
          },
          [&] {
            Cantidad = v->Cantidad;
            Cotizacion = v->Cotizacion;
            Importe = v->Importe;
            Moneda = v->Moneda;
            return true;
          },
      },
      voucher::ManejadorDb(QStringLiteral("PideCotizacion")));
  if (!v) return false;
  data::IgnoraErrores([&] { v->Unload(); });  // the window is released either way
  return true;
}

}  // namespace ModMediosDePago
