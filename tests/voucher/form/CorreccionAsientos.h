#pragma once
// A voucher saved one way and corrected, against the same voucher saved that way at once: the
// program as a user starts it on the demo company, the voucher reloaded in the correction mode by
// its key, changed (or not) with the keys and saved with F2 through the real totals dialog; the
// two companies compared row for row (the journal and its cost-centre split included).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "voucher/form/ContenidoGrabado.h"
#include "support/ClicGrilla.h"
#include "voucher/form/FacturaDeOrigenes.h"
#include "voucher/payment/ModMediosDePago.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace qxtest {

using Claves = std::vector<std::pair<const char*, const char*>>;

class CorreccionAsientos : public qxtest::FacturaDeOrigenes {
 public:
  using DemoAMano::CambiaCantidad;
  using DemoAMano::Clave13;
  using DemoAMano::Comprobante;
  using DemoAMano::Graba;

  struct Caso {
    const char* nombre;
    const char* cuenta;
    Claves claves;  // the company's configuration, the same in both companies
    // The invoice saved as it first was (then corrected) and as the correction leaves it; its key.
    std::function<QString(CorreccionAsientos&)> primero, deUnaVez;
    // The change typed in the reloaded invoice (nothing: saved unchanged).
    std::function<void(CorreccionAsientos&)> cambio;
    // How the correction's totals dialog is answered: the medium the rest is paid with when short
    // (nullptr: on account, accepted as it opens).
    const char* medio = nullptr;
    // F2 on the reloaded invoice, when the dialog is worked otherwise.
    std::function<void(CorreccionAsientos&)> graba = {};
  };

  // Each case of the table on companies of its own, as CorregidaComoDeUnaVez; the first fatal
  // failure ends the table.
  template <std::size_t N>
  void CadaCaso(const Caso (&casos)[N]) {
    bool primero = true;
    for (const auto& c : casos) {
      SCOPED_TRACE(c.nombre);
      CorregidaComoDeUnaVez(c, primero);
      if (HasFatalFailure()) return;
    }
  }

  // A fresh company where the invoice is saved as the correction leaves it, at once; then
  // another where it is saved first as it was and corrected: both end the same.
  void CorregidaComoDeUnaVez(const Caso& c, bool& primero) {
    OtroCaso(primero);
    for (const auto& [k, v] : c.claves) PoneClave(k, QString::fromUtf8(v));
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString clave = c.deUnaVez(*this);
    ASSERT_FALSE(HasFatalFailure());
    const QMap<QString, QStringList> deUnaVez = qxtest::ContenidoGrabado();
    ASSERT_NO_FATAL_FAILURE(RepartoCuadra());

    OtroCaso(primero);
    for (const auto& [k, v] : c.claves) PoneClave(k, QString::fromUtf8(v));
    ASSERT_NO_FATAL_FAILURE(Arranca());
    ASSERT_EQ(c.primero(*this), clave);
    ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;"));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", clave, c.cuenta));
    ASSERT_FALSE(Lineas().isEmpty() && ConceptosTecleados().isEmpty()) << "the stored invoice reloaded " << Mensajes();
    puesto.operador.Limpiar();
    if (c.cambio) c.cambio(*this);
    ASSERT_FALSE(HasFatalFailure());
    if (c.graba) {
      c.graba(*this);
    } else {
      Graba(c.medio);
    }
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(qxtest::DiferenciasGrabado(deUnaVez, qxtest::ContenidoGrabado()).toStdString(), "");
    RepartoCuadra();
  }

  // Every journal line split over cost centres adds up to its own amount, in its own money.
  void RepartoCuadra() const {
    const QStringList lineas = Filas(QStringLiteral(
        "SELECT A.CUENTA, A.MONEDA, A.IMPORTE, (SELECT SUM(C.IMPORTE) FROM MV_ASIENTOSCCOSTO C WHERE C.PERIODO = A.PERIODO "
        "AND C.MES_OPERATIVO = A.MES_OPERATIVO AND C.TIPO_REG = A.TIPO_REG AND C.[NUMERO ASIENTO] = A.[NUMERO ASIENTO] AND "
        "C.CUENTA = A.CUENTA AND C.MONEDA = A.MONEDA) FROM MV_ASIENTOS A WHERE A.CUENTA IN (SELECT CODIGO FROM "
        "MA_CUENTASCCOSTO)"));
    for (const QString& l : lineas) {
      const QStringList v = l.split(QLatin1Char('|'));
      ASSERT_EQ(v.size(), 4) << l.toStdString();
      EXPECT_DOUBLE_EQ(util::TextoANumero(vb::Variant(v[3])), util::TextoANumero(vb::Variant(v[2])))
          << "the split of " << l.toStdString();
    }
  }

  // An invoice for `cuenta` of `lineas` typed and saved with F2, paid with `medio` (nullptr: on
  // account); its key.
  QString Factura(const char* cuenta, std::initializer_list<std::pair<const char*, const char*>> lineas,
                  const char* medio = nullptr) {
    Comprobante("FC", cuenta, lineas);
    const QString fc = Clave13();
    Graba(medio);
    return fc;
  }

  // An invoice for `cuenta` of `lineas` typed, turned to the dollar in the currency box (walked
  // with the arrows to its second entry, the prices recalculated when it asks) and saved with F2,
  // paid with `medio`; its key.
  QString FacturaEnDolares(const char* cuenta, std::initializer_list<std::pair<const char*, const char*>> lineas,
                           const char* medio) {
    Comprobante("FC", cuenta, lineas);
    auto* combo = qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"));
    EXPECT_TRUE(combo->isVisible());
    combo->setFocus();
    QApplication::processEvents();
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("el sistema debe recalcular todos los precios"));
    while (combo->currentIndex() < 1) Pulsa(Qt::Key_Down);
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the recalculation is asked " << Mensajes();
    puesto.operador.Limpiar();
    const QString fc = Clave13();
    GrabaEnDolares(medio);
    return fc;
  }
  // F2 on an invoice in dollars, paid with `medio` when short: the save tells only that the totals
  // are in dollars and are converted at the day's rate.
  void GrabaEnDolares(const char* medio) {
    PulsaGrabar(medio);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().first().startsWith(QStringLiteral("Los Totales estan expresados en la moneda DOLARES")))
        << Mensajes();
    puesto.operador.Limpiar();
  }
  // The cost-centre split of the journal, as "account centre amount currency", sorted.
  QStringList Reparto() const {
    QStringList filas = Filas(QStringLiteral("SELECT CUENTA, CCOSTO, IMPORTE, MONEDA FROM MV_ASIENTOSCCOSTO"), QStringLiteral(" "));
    filas.sort();
    return filas;
  }

  // F2 with the totals dialog paid in cash in parts: each amount of `partes` typed over the
  // proposed one in the quick-entry boxes ("EF", Enter, the amount, Enter), then F2.
  void GrabaEnPartes(std::initializer_list<const char*> partes) {
    const std::vector<const char*> lista(partes);
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, lista](QObject* v) {
      return Modal(v, QStringLiteral("totales"), [v, lista] {
        auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
        for (const char* importe : lista) {
          for (QLineEdit* caja : {d->TxtAux1, d->TxtAux2}) {
            caja->setFocus();
            QApplication::processEvents();
            caja->selectAll();
            Escribe(QString::fromLatin1(caja == d->TxtAux1 ? "EF" : importe));
          }
        }
        Pulsa(Qt::Key_F2);
      });
    });
    Pulsa(Qt::Key_F2);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }

  // An invoice for 2102 with no article and the concept rows `conceptos` (detail and amount
  // before VAT) typed in the "Otros Conceptos" grid, each detail and amount with Enter; saved with
  // F2; its key.
  QString FacturaDeConceptos(std::initializer_list<std::pair<const char*, const char*>> conceptos) {
    Comprobante("FC", "2102", {});
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(2);  // a click on the tab
    QApplication::processEvents();
    auto* vista = qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid3"));
    vista->setFocus();
    QApplication::processEvents();
    vista->Grid().MoverA(1, ColConceptos::Detalle);
    QApplication::processEvents();
    for (const auto& [detalle, importe] : conceptos) {
      Escribe(QString::fromLatin1(detalle));
      Escribe(QString::fromLatin1(importe));
      EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    }
    EXPECT_EQ(ConceptosTecleados().size(), static_cast<qsizetype>(conceptos.size())) << Mensajes();
    const QString fc = Clave13();
    Graba();
    return fc;
  }

  // F2 with the totals dialog worked by the keys: on a new sale the card VI typed in the quick
  // entry with Enter (its plans asked: 3 instalments and F2) when `conTarjeta`; then the first
  // payment row clicked and removed with Delete, cash typed in the quick entry with Enter taking
  // the amount it proposes, and F2.
  void GrabaQuitandoLaTarjeta(bool conTarjeta) {
    puesto.operador.GuionModal(QStringLiteral("FrmCuotas"), [this](QObject* v) {
      return Modal(v, QStringLiteral("cuotas"), [] {
        Escribe(QStringLiteral("3"));
        Pulsa(Qt::Key_F2);
      });
    });
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, conTarjeta](QObject* v) {
      return Modal(v, QStringLiteral("totales"), [v, conTarjeta] {
        auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
        const auto rapida = [d](const char* medio) {
          d->TxtAux1->setFocus();
          QApplication::processEvents();
          d->TxtAux1->selectAll();
          Teclea(QString::fromLatin1(medio));
          for (int i = 0; i < 2 && d->isVisible(); ++i) Pulsa(Qt::Key_Return, QStringLiteral("\r"));
        };
        if (conTarjeta) rapida("VI");
        EXPECT_EQ(d->MSFlexGrid2->TextMatrix(1, ModMediosDePago::Cpte).trimmed(), QStringLiteral("VI"));
        qxtest::ClicCelda(d->VistaMSFlexGrid2, 1, ModMediosDePago::Cpte);
        Pulsa(Qt::Key_Delete);
        rapida("EF");
        if (d->isVisible()) Pulsa(Qt::Key_F2);
      });
    });
    Pulsa(Qt::Key_F2);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }

  // The other-concepts rows typed on screen, as "detail amount".
  QStringList ConceptosTecleados() const {
    QStringList l;
    for (int f = 1; f < w->MSFlexGrid3->Rows(); ++f) {
      const QString detalle = w->MSFlexGrid3->TextMatrix(f, ColConceptos::Detalle).trimmed();
      if (!detalle.isEmpty()) l << detalle + QLatin1Char(' ') + w->MSFlexGrid3->TextMatrix(f, ColConceptos::Importe).trimmed();
    }
    return l;
  }
};

}  // namespace qxtest
