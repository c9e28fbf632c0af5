// What the counter clerk sees of the voucher window on the demo company, on both engines, the
// program started as a user starts it and driven with real keys: the status bar after a save,
// the header's texts at 1366 x 768 and at the window's least width, the voucher-type list, the
// code-search list over a header field, the side bar's check items and the F5 article lookup.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "controls/widgets/UtilTql.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/EtiquetaRecortada.h"
#include "platform/ui/widgets/ListView.h"
#include "session/widgets/BarraEstado.h"
#include "support/Support.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/widgets/encabezado/ComboTipos.h"

namespace {

using qxtest::DemoAMano;

// Keys that arrive faster than the window handles them: every key is queued first, and each one
// reaches whatever control has the focus when its turn comes, as the window system delivers them.
class TeclasEnCola : public QObject {
 public:
  void Encola(const QString& texto) {
    for (QChar c : texto) {
      const int tecla = c == QLatin1Char('\r') ? static_cast<int>(Qt::Key_Return) : static_cast<int>(c.toUpper().unicode());
      QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c)));
      QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c)));
    }
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return QObject::event(e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (QWidget* foco = QApplication::focusWidget()) {
      QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->text());
      QApplication::sendEvent(foco, &copia);
    }
    return true;
  }
};

class VistaVentana : public DemoAMano {
 protected:
  QStringList Paneles(const session::BarraEstado& b) const {
    QStringList t;
    for (int i = 1; i <= b.CantidadPaneles(); ++i) t << b.TextoPanel(i);
    return t;
  }
  // Every panel of a bar shows its whole text, or its cut text with the whole one as tooltip.
  void SinTextosPerdidos(const session::BarraEstado& b, bool enteros) const {
    for (int i = 1; i <= b.CantidadPaneles(); ++i) {
      const ui::EtiquetaRecortada& e = b.EtiquetaPanel(i);
      SCOPED_TRACE(e.text().toStdString());
      if (enteros) {
        EXPECT_FALSE(e.Recortada()) << "panel " << i << " " << e.width() << " px";
      }
      if (e.Recortada()) {
        EXPECT_EQ(e.Ayuda(), e.text());
      }
    }
  }
  // A click of the operator on an item of the side bar.
  void ClickBarra(const char* tag) {
    controls::UtilTql& barra = *qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"));
    for (int i = 0; i < barra.ItemCount(); ++i) {
      if (barra.Item(i).Tag != QLatin1String(tag)) continue;
      const QPoint p = controls::UtilTql::Pixeles(barra.Vistas()[static_cast<size_t>(i)].cara).center();
      QMouseEvent pulsa(QEvent::MouseButtonPress, p, barra.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&barra, &pulsa);
      QMouseEvent suelta(QEvent::MouseButtonRelease, p, barra.mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(&barra, &suelta);
      QApplication::processEvents();
      return;
    }
    ADD_FAILURE() << "no item " << tag;
  }
  // The window laid out at a size (the operator sizes it; 0 x 0: its own size).
  void Tamano(const QSize& t) {
    if (t.isValid()) w->resize(t);
    QApplication::processEvents();
  }
  // No text of the header is cut: the titles and codes are whole, the descriptions show whole
  // (or, where `descripcionesEnteras` is off, cut with the whole text in their tooltip).
  void EncabezadoEntero(bool descripcionesEnteras = true) const {
    for (const QLabel* l : qxtest::Control<QGroupBox>(*w, QStringLiteral("FrmEnc"))->findChildren<QLabel*>()) {
      if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
      SCOPED_TRACE(l->objectName().toStdString() + " " + l->text().toStdString());
      if (const auto* e = qobject_cast<const ui::EtiquetaRecortada*>(l)) {
        if (descripcionesEnteras) {
          EXPECT_FALSE(e->Recortada()) << e->width() << " px";
        } else if (e->Recortada()) {
          EXPECT_EQ(e->Ayuda(), e->text());
        }
      } else {
        EXPECT_GE(l->width(), l->minimumSizeHint().width());
      }
      EXPECT_LE(l->geometry().right(), qxtest::Control<QGroupBox>(*w, QStringLiteral("FrmEnc"))->contentsRect().right()) << "inside the header";
    }
  }
};

// After a saved invoice the status bar shows the new, empty voucher as a fresh window does: no
// count, unit, weight, stock or total of the saved one. The print toggle was on: the print
// message is told in full (or cut with its whole text as tooltip), and the total had its room.
TEST_P(VistaVentana, AfterASaveTheStatusBarShowsTheNewVoucherOnly) {
  // The installation's report forms in the program folder; invoices A print nothing at this
  // workstation ("Selectivo"), so the print message is told.
  for (const QFileInfo& f : QDir(qxtest::BuildDir() + QStringLiteral("/tests"))
                                .entryInfoList({QStringLiteral("*.rpt"), QStringLiteral("*.qxr")}, QDir::Files))
    ASSERT_TRUE(QFile::copy(f.filePath(), puesto.CarpetaPrograma() + f.fileName()));
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET DestinoDefault = 'Selectivo' WHERE TC = 'FC' AND LETRA = 'A'"));
  const QStringList nueva = Paneles(*qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB")));
  ClickBarra("IMPRESORA");
  ASSERT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->ImpresoraChecked());
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  const QStringList cargada = Paneles(*qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB")));
  EXPECT_EQ(cargada.value(1).simplified().toStdString(), "Items: 1");
  // The demo names its bundle unit, and article 1 has no equivalence towards it: no bundles.
  EXPECT_EQ(cargada.value(5).toStdString(), "BL: 0,00");
  EXPECT_EQ(cargada.value(9).toStdString(), qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().remove(QLatin1Char('.')).toStdString()) << "the total";
  SinTextosPerdidos(*qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB")), true);

  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Paneles(*qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"))), nueva) << Paneles(*qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"))).join(" | ").toStdString();
  const QString mensaje = qxtest::Control<session::BarraEstado>(*w, QStringLiteral("sbStatusBar"))->Texto(QStringLiteral("MENSAJE"));
  EXPECT_TRUE(mensaje.startsWith(QLatin1String("No se imprimio el comprobante FC 00010000000"))) << mensaje.toStdString();
  SinTextosPerdidos(*qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB")), true);
  SinTextosPerdidos(*qxtest::Control<session::BarraEstado>(*w, QStringLiteral("sbStatusBar")), false);
  for (const QSize& t : {QSize(1366, 768), QSize()}) {
    Tamano(t);
    SinTextosPerdidos(*qxtest::Control<session::BarraEstado>(*w, QStringLiteral("sbStatusBar")), false);
    SinTextosPerdidos(*qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB")), true);
  }
}

// A scanner types faster than the window answers: the code, Enter, the quantity and Enter of two
// lines are all queued before the window handles the first; the lines, the bar and the total
// come out as when typed one by one.
TEST_P(VistaVentana, QueuedScannerKeysFillTheLinesAndTheStatusBar) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
  TeclasEnCola cola;
  cola.Encola(QStringLiteral("1\r2\r4\r3\r"));
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 0).trimmed().toStdString(), "1");
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 0).trimmed().toStdString(), "4");
  EXPECT_EQ(qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"))->TextoPanel(2).simplified().toStdString(), "Items: 2");
  EXPECT_EQ(qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"))->TextoPanel(10).toStdString(), qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().remove(QLatin1Char('.')).toStdString());
  EXPECT_NE(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text(), QStringLiteral("0,00"));
  SinTextosPerdidos(*qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB")), true);
}

// The header of the demo customers with the longest texts: the wholesale list, the 30-day
// current account, the final consumer's VAT condition; 2102's general discount of 5 % stands
// beside the surcharge, under its caption. Nothing is cut at 1366 x 768; at the window's least
// width a cut description keeps its whole text in its tooltip.
TEST_P(VistaVentana, TheHeaderShowsTheDemoCustomersWhole) {
  for (const char* cuenta : {"2102", "1.3.0000"}) {
    SCOPED_TRACE(cuenta);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", cuenta, {}));
    // On a 1366-pixel screen the descriptions show whole; at the window's least width (beside the
    // article panel) a long one may show cut.
    for (const QSize& t : {QSize(1366, 768), w->minimumSize()}) {
      SCOPED_TRACE(t.width());
      Tamano(t);
      EncabezadoEntero(t.width() >= 1366);
    }
    // The operator abandons it from the side bar and answers the question.
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Realmente desea abandonar la carga de datos?"));
    ClickBarra("CANCELAR");
    puesto.operador.Limpiar();
  }
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblDesc"), 3)->text().toUpper().toStdString(), "LISTA MAYORISTA");
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblDesc"), 4)->text().toUpper().toStdString(), "CUENTA CORRIENTE 30 DIAS");
  ASSERT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("LblDto"))->isVisible());
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblDto"))->text().toStdString(), "5");
  const QLineEdit* recargo = w->CampoEncabezado(QStringLiteral("PorcRecargo"));
  const QLabel* titulo = nullptr;
  for (QLabel* l : qxtest::Arreglo<QLabel>(*w, QStringLiteral("lblTitulo"))) {
    if (l->property("DataField").toString() == QLatin1String("PorcRecargo")) titulo = l;
  }
  ASSERT_NE(titulo, nullptr);
  EXPECT_EQ(titulo->text().toStdString(), "% Rec / Dto");
  EXPECT_TRUE(recargo->geometry().right() < qxtest::Control<QLabel>(*w, QStringLiteral("LblDto"))->geometry().left() &&
              qxtest::Control<QLabel>(*w, QStringLiteral("LblDto"))->geometry().intersects(QRect(0, recargo->y(), qxtest::Control<QGroupBox>(*w, QStringLiteral("FrmEnc"))->width(), recargo->height())))
      << "the discount right of the surcharge box";
}

// The type list keeps each entry as the window reads it (caption, thirty blanks, code) and shows
// the codes in one column: the list opened with the keyboard, every code starts at one place,
// right of every caption; the box shows the chosen entry the same way.
TEST_P(VistaVentana, TheTypeListShowsItsCodesInOneColumn) {
  QApplication::setActiveWindow(w.get());
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setFocus();
  QApplication::processEvents();
  ASSERT_GE(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(), 5);
  for (int i = 0; i < qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(); ++i) {
    const QString entrada = qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->itemText(i);
    const voucher::PartesTipo partes = voucher::PartesDeEntrada(entrada);
    EXPECT_EQ(entrada.toStdString(), (partes.caption + QString(30, QLatin1Char(' ')) + partes.codigo).toStdString());
  }
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->showPopup();  // a click on the box's arrow
  QApplication::processEvents();
  QAbstractItemView* lista = qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->view();
  ASSERT_TRUE(lista->isVisible());
  const QFontMetrics fm(lista->font());
  int codigo = -1;
  for (int i = 0; i < qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(); ++i) {
    const QRect fila = lista->visualRect(lista->model()->index(i, 0));
    const voucher::PartesTipo partes = voucher::PartesDeEntrada(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->itemText(i));
    const QRect zona = voucher::DelegadoTipos::ZonaCodigo(fila, fm);
    if (codigo < 0) codigo = zona.left();
    EXPECT_EQ(zona.left(), codigo) << partes.caption.toStdString();
    EXPECT_GE(voucher::DelegadoTipos::ZonaCaption(fila, fm).width(), fm.horizontalAdvance(partes.caption))
        << partes.caption.toStdString() << " whole";
  }
  qxtest::Tecla(lista, Qt::Key_Escape, QString());
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(voucher::PartesDeEntrada(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentText()).codigo, w->FNTC());
}

// The code-search list laid over a header field hides that field and its neighbours: with the
// customer's data in the header, nothing of them shows between the list's OK and close images.
TEST_P(VistaVentana, TheCodeSearchOverAFieldShowsNothingOfTheFieldsBelow) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
  for (const char* campo : {"CONDICIONIVA", "IdVendedor", "IDCOND_CPRA_VTA"}) {
    SCOPED_TRACE(campo);
    QLineEdit* caja = w->CampoEncabezado(QString::fromLatin1(campo));
    caja->setEnabled(true);
    caja->setFocus();
    QApplication::processEvents();
    caja->selectAll();
    Pulsa('1', QStringLiteral("1"));
    controls::BusquedaCodigo& b = *qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"));
    ASSERT_TRUE(b.isVisible());
    ASSERT_TRUE(b.imgMas->isHidden()) << "no code is added here";
    const QImage imagen = w->grab().toImage();
    // The room between the OK and the close image, where the add image would stand.
    const QRect hueco(b.mapTo(w.get(), QPoint(b.IMGOK->geometry().right() + 2, b.IMGOK->y())),
                      b.mapTo(w.get(), QPoint(b.ImgX->x() - 2, b.ImgX->geometry().bottom())));
    int ajenos = 0;
    for (int y = hueco.top(); y <= hueco.bottom(); ++y)
      for (int x = hueco.left(); x <= hueco.right(); ++x) ajenos += imagen.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(ajenos, 0) << hueco.width() << "x" << hueco.height();
    Pulsa(Qt::Key_Escape);
    b.SetVisible(false);
    caja->setText(QStringLiteral("1"));
  }
}

// The side bar's print and share items show their whole captions beside their check boxes.
TEST_P(VistaVentana, TheSideBarCheckItemsShowTheirCaptions) {
  const controls::UtilTql& barra = *qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"));
  int vistos = 0;
  for (int i = 0; i < barra.ItemCount(); ++i) {
    const QString tag = barra.Item(i).Tag;
    if (tag != QLatin1String("IMPRESORA") && tag != QLatin1String("COMPARTIR")) continue;
    ++vistos;
    const controls::VistaItem& v = barra.Vistas()[static_cast<size_t>(i)];
    EXPECT_TRUE(v.textoVisible);
    EXPECT_EQ(v.leyenda.toStdString(), barra.Item(i).Caption.toStdString());
    EXPECT_EQ(v.colorTexto, ui::RGB(255, 255, 255)) << "white on the bar's grey";
  }
  EXPECT_EQ(vistos, 2);
}

// F5 in the article cell opens the article lookup wide enough for every description of the
// demo company, with its title clear of the buttons over the title strip.
TEST_P(VistaVentana, TheArticleLookupShowsTheDescriptionsWhole) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
  bool abierta = false;
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&](QObject* v) {
    auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
    if (!d) return 0;
    abierta = true;
    d->show();
    QApplication::processEvents();
    const int columna = d->IndiceColumna(QStringLiteral("DESCRIPCION"));
    EXPECT_GT(columna, 0);
    const QFontMetrics fm(d->ListView1->font());
    int mas = 0;
    for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f) mas = std::max(mas, fm.horizontalAdvance(d->ListView1->Celda(f, columna)));
    EXPECT_GT(d->ListView1->CantidadFilas(), 10);
    EXPECT_GE(d->ListView1->columnWidth(columna - 1), mas) << "the longest description";
    EXPECT_GE(d->width(), d->ListView1->columnWidth(columna - 1));
    const QRect titulo = d->Label1->contentsRect().translated(d->Label1->pos());
    EXPECT_GE(titulo.left(), d->CmdConfigurar->geometry().right()) << "the title clear of the buttons";
    EXPECT_GE(titulo.width(), d->Label1->fontMetrics().horizontalAdvance(d->Label1->text()));
    d->hide();
    return 0;
  });
  Pulsa('1', QStringLiteral("1"));
  ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->clear();
  Pulsa(Qt::Key_F5);
  EXPECT_TRUE(abierta) << "F5 opens the article lookup";
}

INSTANTIATE_TEST_SUITE_P(Motores, VistaVentana, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
