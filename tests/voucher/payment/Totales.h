#pragma once
// What the tests of the totals side of the totals dialog share: a database of the schema (or the
// demo company) on either engine, opened as the session's main connection, two configured
// decimals, and the dialog with the voucher's figures set as the totals engine sets them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <memory>

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Valores.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/engine/TotalesDialogo.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace totalestest {

inline vb::Currency M(const char* t) { return vb::Currency::FromInvariantText(QString::fromLatin1(t)); }

inline QString Clave(const QString& clave, const QString& valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', '") +
         clave + QStringLiteral("', '") + valor + QStringLiteral("', '', 0)");
}

// The other-concepts grid of the voucher window, as the totals read it.
class VentanaConRecargo : public voucher::PuertoVentanaTotales {
 public:
  ui::FlexGrid* MSFlexGrid3() override { return &grilla; }
  ui::FlexGrid grilla;
};

class Totales : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  static qxtest::DefinicionBase Definicion(const QStringList& filas) {
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
    d.filas = QStringList{Clave(QStringLiteral("PIVA"), QStringLiteral("21"))} + filas;
    return d;
  }
  void Preparar() {
    base->AbrirEn(data::SesionDatos::Actual().DbDllPrincipal());
    data::SesionDatos::Actual().DbDllPrincipal().gEsAdmin = true;
    data::SesionDatos::Actual().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    ModGlobal::Estado().CantidadDecimales = QStringLiteral("2");
    session::EstadoConfiguracion::Actual().CondicionIvaEmpresaNum = 1;
    session::EstadoConfiguracion::Actual().DtoMaximo = vb::Currency(10);
    operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    d_ = std::make_unique<voucher::FrmMvVentasTotales>();
  }
  // A sale of `neto` taxed at 21 %, as the engine hands it in.
  void Venta(const char* neto) {
    voucher::FrmMvVentasTotales& d = D();
    d.pParcial = M(neto);
    d.pNetoGravado = M(neto);
    d.pNetoGravado1 = M(neto);
    d.pRepuestosSinIVA = M(neto);
    d.pNetoGravadoInsumos = M(neto);
    d.pAlicIVA = QStringLiteral("21");
    d.pCondicionIVA = QStringLiteral("1");
    d.pImporteIVA = vb::Currency::FromDouble(M(neto).ToDouble() * 0.21);
    d.pTotal = M(neto) + d.pImporteIVA;
  }
  void TearDown() override {
    d_.reset();
    voucher::ServiciosTotales::Actual().Reset();
    ModGlobal::Estado().Reset();
  }
  voucher::FrmMvVentasTotales& D() { return *d_; }
  QLineEdit* Caja(const char* df) { return d_->Campo(QString::fromLatin1(df)); }
  QString Texto(const char* df) { return Caja(df)->text(); }
  vb::Currency Importe(const char* df) { return util::TextoAImporte(Texto(df)); }
  // Types into a box and confirms it as CampoValida's callers do.
  void Valida(const char* df, const QString& texto) {
    Caja(df)->setText(texto);
    D().CampoValida(Caja(df));
  }
  static void Tecla(QWidget* destino, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& texto = {}) {
    QKeyEvent pulsa(QEvent::KeyPress, tecla, mod, texto);
    QApplication::sendEvent(destino, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, mod, texto);
    QApplication::sendEvent(destino, &suelta);
  }

  qxtest::Puesto puesto;
  ui::OperadorGuionado& operador = puesto.operador;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<voucher::FrmMvVentasTotales> d_;
};

}  // namespace totalestest

#define QX_ABRIR_TOTALES(...)                                       \
  const qxtest::DefinicionBase definicion_ = Definicion(__VA_ARGS__); \
  QX_BASE_TEMPORAL(base_, GetParam(), definicion_);                   \
  base = std::move(base_);                                            \
  Preparar()
