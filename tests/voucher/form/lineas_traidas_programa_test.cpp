// Article lines brought into a voucher from the program's other windows, in the program as a user
// starts it on the demo company, on both engines, with the windows the program registers: an
// invoice for 2102 typed with real keys; then Ctrl+B opens the article lookup for picking (its
// search typed, also at once as it opens, an article taken from its list with Enter and its
// quantity typed, F2 hands the picked list to the voucher), Ctrl+Q the QR reader (the codes typed one a line, F2), Ctrl+I reads
// a text file of codes and quantities, or F6 inserts a family's articles through the load filters;
// each line is entered and priced as a typed one, and F2 with the real totals dialog stores them.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>

#include "articles/widgets/FrmConsArticulos.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/ListView.h"
#include "support/Support.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/widgets/FrmFiltrosCarga.h"
#include "voucher/form/widgets/FrmImportar.h"

namespace {

class LineasTraidas : public qxtest::DemoAMano {
 public:  // the cases' table names them
  // The lookup window the program opened, shown.
  static articles::FrmConsArticulos* ConsultaAbierta() {
    for (QWidget* t : QApplication::topLevelWidgets()) {
      if (auto* c = qobject_cast<articles::FrmConsArticulos*>(t); c && c->isVisible()) return c;
    }
    return nullptr;
  }
  // Ctrl+B; in the lookup "cartucho" searched, article 2 taken from the list with Enter
  // and 3 typed as its quantity, then F2.
  void PorLaConsulta() {
    TeclaVentana(Qt::Key_B, Qt::ControlModifier);
    QPointer<articles::FrmConsArticulos> c = ConsultaAbierta();
    ASSERT_FALSE(c.isNull()) << Mensajes();
    EXPECT_EQ(c->TXTFIELDS[7]->text().trimmed(), Campo("IDLISTA").trimmed()) << "the voucher's price list";
    QApplication::setActiveWindow(c);
    c->TxtBusqueda->setFocus();
    QApplication::processEvents();
    Escribe(QStringLiteral("cartucho"));
    ASSERT_EQ(c->ListView1->CantidadFilas(), 2);
    c->ListView1->setFocus();
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(TomaDeLaLista(c));
  }
  // Ctrl+B and, without a click, the search typed at once as the window opens: Enter on the empty
  // list first (no article, no quantity asked), then "cartucho" and Enter, which go into the
  // quick-search box and run the search; the keys are then on the list.
  void PorLaConsultaTecleada() {
    TeclaVentana(Qt::Key_B, Qt::ControlModifier);
    QPointer<articles::FrmConsArticulos> c = ConsultaAbierta();
    ASSERT_FALSE(c.isNull()) << Mensajes();
    QApplication::setActiveWindow(c);
    for (const QChar letra : QStringLiteral("\rcartucho\r")) {
      const int tecla = letra == u'\r' ? int(Qt::Key_Return) : letra.toUpper().unicode();
      for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(c->windowHandle(), new QKeyEvent(tipo, tecla, Qt::NoModifier, QString(letra)));
    }
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
    ASSERT_FALSE(c.isNull());
    EXPECT_FALSE(c->FrmCantidad->isVisible()) << "no quantity asked with no article";
    ASSERT_EQ(c->ListView1->CantidadFilas(), 2) << "the search ran";
    ASSERT_EQ(QApplication::focusWidget(), c->ListView1);
    ASSERT_NO_FATAL_FAILURE(TomaDeLaLista(c));
  }
  // In the lookup's list: walked with the arrows to article 2, taken with Enter, 3 typed as its
  // quantity, then F2.
  void TomaDeLaLista(QPointer<articles::FrmConsArticulos>& c) {
    // The operator walks the list with the arrows to article 2 (the engine gives the order).
    for (int i = 0; i < 3 && c->ListView1->Texto(c->ListView1->FilaSeleccionada()).trimmed() != QLatin1String("2"); ++i)
      Pulsa(c->ListView1->FilaSeleccionada() < 1 ? Qt::Key_Home : Qt::Key_Down);
    ASSERT_EQ(c->ListView1->Texto(c->ListView1->FilaSeleccionada()).trimmed(), QStringLiteral("2"));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(QApplication::focusWidget(), c->TxtCantidad);
    Escribe(QStringLiteral("3"));
    ASSERT_EQ(c->MSFlexGrid2->TextMatrix(1, 0).trimmed(), QStringLiteral("2"));
    Pulsa(Qt::Key_F2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(c.isNull()) << "the lookup closes";
  }
  // Ctrl+Q; the reader types article 1's code, its bar code of article 2 and article 1 again.
  void PorElQR() {
    int mostrado = 0;
    puesto.operador.GuionModal(QStringLiteral("FrmImportar"), [&mostrado](QObject* o) {
      auto* v = qobject_cast<voucher::FrmImportar*>(o);
      EXPECT_NE(v, nullptr);
      if (!v) return 0;
      ++mostrado;
      v->show();
      QApplication::setActiveWindow(v);
      v->txtqr->setFocus();
      QApplication::processEvents();
      for (const char* linea : {"1", "7790002000013", "1"}) {
        Teclea(QString::fromLatin1(linea));
        Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      }
      Pulsa(Qt::Key_F2);
      return v->result();
    });
    TeclaVentana(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(mostrado, 1) << Mensajes();
  }
  // Ctrl+I; Yes to the file layout's question and the demo's sample file chosen.
  void PorArchivo() {
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Este proceso toma el contenido"));
    puesto.operador.ResponderArchivo(qxtest::SourceDir() + QStringLiteral("/tests/data/import/articulos_cdc_tab.txt"));
    TeclaVentana(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("Proceso Completado!")) << Mensajes();
    puesto.operador.Limpiar();
  }
  // F6; in the option list the filters walked to with the arrows and Enter; in the load filters
  // family 20 typed and Alt+A ("&Aceptar"). The family's articles come in at quantity 0, as the
  // program says ("Se encontraron 2 articulos..."), and the clerk types their quantities.
  void PorFiltros() {
    int opciones = 0, filtros = 0;
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&](QObject* v) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      EXPECT_NE(d, nullptr);
      if (!d) return 0;
      ++opciones;
      return Modal(d, QStringLiteral("opciones"), [&] {
        d->ListView1->setFocus();
        QApplication::processEvents();
        const QString filtrosOpcion = QStringLiteral("UTILIZAR FILTROS PARA INSERTAR ARTICULOS");
        for (int i = 0; i < 3 && d->ListView1->Texto(d->ListView1->FilaSeleccionada()) != filtrosOpcion; ++i) Pulsa(Qt::Key_Down);
        Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      });
    });
    puesto.operador.GuionModal(QStringLiteral("FrmFiltrosCarga"), [&](QObject* v) {
      auto* f = dynamic_cast<voucher::FrmFiltrosCarga*>(v);
      EXPECT_NE(f, nullptr);
      if (!f) return 0;
      ++filtros;
      return Modal(f, QStringLiteral("filtros"), [&] {
        f->txtFields[0]->setFocus();  // "Familias"
        QApplication::processEvents();
        Teclea(QStringLiteral("20"));
        qt_handleKeyEvent(f->windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), false, 1);
        qt_handleKeyEvent(f->windowHandle(), QEvent::KeyRelease, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), false, 1);
        // A button's key presses it as a click shown: the dialog goes when the press is let go.
        QElapsedTimer espera;
        espera.start();
        while (f->isVisible() && espera.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
      });
    });
    TeclaVentana(Qt::Key_F6);
    EXPECT_EQ(opciones, 1);
    EXPECT_EQ(filtros, 1);
    EXPECT_EQ(Mensajes(), "Se encontraron 2 articulos que necesitan reposicion.");
    EXPECT_EQ(Lineas().join(QStringLiteral(" ; ")), QStringLiteral("4 0 ; 5 0"));
    puesto.operador.Limpiar();
    QApplication::setActiveWindow(w.get());
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(2, "1"));
  }
};

TEST_P(LineasTraidas, LinesBroughtFromTheLookupTheQRReaderAFileAndTheFiltersAreSavedWithF2) {
  const struct {
    const char* nombre;
    void (LineasTraidas::*trae)();
    const char* lineas;  // "code quantity" of the grid and of what is stored
  } casos[] = {{"Ctrl+B, the article lookup", &LineasTraidas::PorLaConsulta, "2 3"},
               {"Ctrl+B, the search typed ahead", &LineasTraidas::PorLaConsultaTecleada, "2 3"},
               {"Ctrl+Q, the QR reader", &LineasTraidas::PorElQR, "1 1 ; 2 1 ; 1 1"},
               {"Ctrl+I, a text file", &LineasTraidas::PorArchivo, "1 2 ; 2 1.5 ; 3 1"},
               {"F6, the load filters", &LineasTraidas::PorFiltros, "4 3 ; 5 1"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
    ASSERT_NO_FATAL_FAILURE((this->*c.trae)());
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    EXPECT_EQ(Lineas().join(QStringLiteral(" ; ")).toStdString(), c.lineas) << Mensajes();
    for (int f = 1; f < w->MSFlexGrid2->Rows(); ++f) {
      if (w->MSFlexGrid2->TextMatrix(f, ColArticulos::Codigo).trimmed().isEmpty()) continue;
      EXPECT_FALSE(w->MSFlexGrid2->TextMatrix(f, ColArticulos::Descripcion).trimmed().isEmpty()) << "row " << f << " validated";
      EXPECT_GT(util::TextoANumero(w->MSFlexGrid2->TextMatrix(f, ColArticulos::Importe)), 0) << "row " << f << " priced";
    }
    puesto.operador.Limpiar();
    const QString clave = Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba());
    QStringList guardadas;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT IDARTICULO, CANTIDAD FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' "
                                     "ORDER BY SECUENCIA, ID")
                          .arg(clave),
                      rs);
    for (; rs.State() != ado::adStateClosed && !rs.Eof(); rs.MoveNext())
      guardadas << vb::Trim(vb::CStr(rs.Fields(QStringLiteral("IDARTICULO")).Value())) + QLatin1Char(' ') +
                       QString::number(vb::CDbl(rs.Fields(QStringLiteral("CANTIDAD")).Value()));
    db.CierraRecordset(rs);
    EXPECT_EQ(guardadas.join(QStringLiteral(" ; ")).toStdString(), c.lineas);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, LineasTraidas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
