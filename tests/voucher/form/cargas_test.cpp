// Article lines loaded in bulk into the voucher window on the demo company, on both engines: a
// text file in each layout and a purchase-order file, a QR text typed into FrmImportar with real
// keys, and a saved load laid over the voucher through the autosave's reader. Every line goes
// through the article editor and the ordinary validation, which the descriptions and prices of
// list 1 show.
#include <gmock/gmock.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "controls/widgets/BusquedaCodigo.h"
#include "data/DB_Dll.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "support/Support.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ServiciosCargaGuardada.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/FrmFiltrosCarga.h"
#include "voucher/form/widgets/FrmImportar.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/ListView.h"

namespace Col = ::ColArticulos;
using ::testing::HasSubstr;

namespace {

class Cargas : public qxtest::VentanaDemo {
 protected:
  void Filas() override {
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                  "VALUES ('DATOS', 'ImportaMov', ") +
                   QStringLiteral("'") + formato + QStringLiteral("', '', 0)"));
  }
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(w->TxtEdit),
                                  &w->EditorDe(w->txtEdit2), &w->EditorDe(w->txtEdit3), w->obj(), QStringLiteral("FC"),
                                  w->MSFlexGrid4);
    w->Inicio.HabilitaGrillaTPV = true;
    w->Inicio.PuedeModificarPrecio = true;
    w->resize(1200, 800);
    w->DetalleOn(true);
    w->BusquedaCodigo2->DeshabilitarBCTodos = true;  // the keys stay in the cell editors
    EscribeCuenta(QStringLiteral("2101"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    w->SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    w->VistaMSFlexGrid2->setFocus();
    QApplication::processEvents();
    G2().MoverA(G2().Rows() - 1, Col::Codigo);
    puesto.operador.Limpiar();
  }
  static void Pulsa(int tecla, const QString& texto = QString()) {
    Tecla(QApplication::focusWidget(), tecla, texto);
    QApplication::processEvents();
  }
  static void Escribe(const QString& texto) {
    for (QChar c : texto) Pulsa(c.toUpper().unicode(), QString(c));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  }
  // Two lines typed by the operator: article 1 twice and article 3 once.
  void DosLineas() {
    Escribe(QStringLiteral("1"));
    Escribe(QStringLiteral("2"));
    Escribe(QStringLiteral("3"));
    Escribe(QStringLiteral("1"));
    ASSERT_EQ(Lineas().size(), 2) << Mensajes();
  }
  // The codes of the article lines, in order.
  QStringList Lineas() {
    QStringList codigos;
    for (int f = 1; f < G2().Rows(); ++f) {
      const QString c = G2().TextMatrix(f, Col::Codigo).trimmed();
      if (!c.isEmpty()) codigos << c;
    }
    return codigos;
  }
  QString Muestra(const char* nombre) const {
    return qxtest::SourceDir() + QStringLiteral("/tests/data/import/") + QString::fromLatin1(nombre);
  }
  // Runs the import of the file, answering Yes to the question.
  void Importa(const QString& ruta) {
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Este proceso toma el contenido"));
    puesto.operador.ResponderArchivo(ruta);
    w->importar();
    QApplication::processEvents();
  }
  double Num(int fila, int col) { return util::TextoANumero(G2().TextMatrix(fila, col)); }
  std::string Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(); }
  ui::FlexGrid& G2() { return *w->MSFlexGrid2; }

  QString formato = QStringLiteral("Codigo,Descripcion,Cantidad (Sep: TAB)");
};

TEST_P(Cargas, AThreeLineFileFollowsTheTwoLinesAlreadyEntered) {
  DosLineas();
  Importa(Muestra("articulos_cdc_tab.txt"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "3", "1", "2", "3"})) << Mensajes();
  EXPECT_EQ(Num(1, Col::Cantidad), 2.0) << "the typed lines stay as they were";
  EXPECT_EQ(Num(3, Col::Cantidad), 2.0);
  EXPECT_EQ(G2().TextMatrix(3, Col::Descripcion), QStringLiteral("CARTUCHO TINTA NEGRA")) << "the article's own description";
  EXPECT_EQ(Num(3, Col::Importe), 100.0) << "priced by the validation from list 1";
  EXPECT_EQ(G2().TextMatrix(4, Col::Descripcion), QStringLiteral("CARTUCHO TINTA COLOR")) << "a bar code enters its article";
  EXPECT_EQ(Num(4, Col::Cantidad), 1.5);
  EXPECT_EQ(Num(5, Col::Cantidad), 1.0) << "a quantity of 0 enters 1";
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("Proceso Completado!"));
  EXPECT_TRUE(G2().TextMatrix(G2().Rows() - 1, Col::Codigo).trimmed().isEmpty()) << "an empty entry row at the end";
}

TEST_P(Cargas, TheDescriptionAndTheFileLinesTextsAreShownBeforeAndAfter) {
  Importa(Muestra("articulos_cdc_tab.txt"));
  const auto& cajas = puesto.operador.Mostradas();
  ASSERT_FALSE(cajas.empty());
  EXPECT_EQ(cajas.front().prompt, QStringLiteral("Este proceso toma el contenido del archivo de texto seleccionado para "
                                                 "ingresarlo a la grilla\r\nCodigo,Descripcion,Cantidad (Sep: TAB)"));
  EXPECT_EQ(cajas.front().titulo, QStringLiteral("Atencion"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "2", "3"}));
}

class CargasComa : public Cargas {
 protected:
  void Filas() override {
    formato = QStringLiteral("Codigo,Cantidad") + QString(13, QLatin1Char(' ')) + QStringLiteral("(Sep: ,) coma");
    Cargas::Filas();
  }
};

TEST_P(CargasComa, AnUnreadableQuantityLeavesItsLineOutAndIsNamedAtTheEnd) {
  Importa(Muestra("cantidad_ilegible_cc.txt"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "3"})) << "blank lines, blank codes and single fields are skipped";
  EXPECT_EQ(Num(1, Col::Cantidad), 3.0);
  EXPECT_EQ(Num(2, Col::Cantidad), 1.0) << "the line after does not take the unreadable one's quantity";
  const QString fin = puesto.operador.Ultima().prompt;
  EXPECT_THAT(fin.toStdString(), HasSubstr("Proceso Completado!"));
  EXPECT_THAT(fin.toStdString(), HasSubstr("Linea 2: 2 (cantidad \"dos\")"));
}

TEST_P(CargasComa, APurchaseOrderFileIsReadWithItsOwnLayout) {
  Importa(Muestra("OC_000123_PROVEEDOR01.txt"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "2"})) << Mensajes();
  EXPECT_EQ(Num(1, Col::Cantidad), 4.0) << "code, unit, quantity whatever the configured layout";
  EXPECT_EQ(Num(2, Col::Cantidad), 1.0);
}

class CargasPuntoYComa : public Cargas {
 protected:
  void Filas() override {
    formato = QStringLiteral("Cantidad; Codigo; Descripcion; otro (sep ;)");
    Cargas::Filas();
  }
};

TEST_P(CargasPuntoYComa, TheQuantityComesFirstAndTheSideBarsPlanillaRunsTheImport) {
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Cantidad; Codigo; Descripcion; otro (sep ;)"));
  puesto.operador.ResponderArchivo(Muestra("ccd_punto_y_coma.txt"));
  QString tag = QStringLiteral("PLANILLA");
  w->UtilTql1_click(tag);
  EXPECT_EQ(Lineas(), QStringList{"1"}) << Mensajes();
  EXPECT_EQ(Num(1, Col::Cantidad), 2.0);
  EXPECT_EQ(w->DialogoArchivo.Filter, QStringLiteral("Archivos de Texto|*.Txt;"));
  EXPECT_EQ(w->DialogoArchivo.DialogTitle, QStringLiteral("Buscar Archivos"));
}

TEST_P(Cargas, AnUnknownCodeIsRefusedAndTheNextLineTakesItsRow) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("lineas.txt"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("NOEXISTE\tX\t1\r\n3\tY\t2\r\n");
  f.close();
  Importa(ruta);
  EXPECT_EQ(Lineas(), QStringList{"3"});
  EXPECT_EQ(Num(1, Col::Cantidad), 2.0);
  EXPECT_THAT(Mensajes(), HasSubstr("Codigo Inexistente"));
}

TEST_P(Cargas, NoOrACancelledDialogEndsQuietly) {
  DosLineas();
  puesto.operador.ResponderMsgBox(ui::vbNo);
  w->importar();
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  puesto.operador.Limpiar();
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderArchivo(QString());
  w->importar();
  EXPECT_EQ(puesto.operador.Mostradas().size(), 2u) << "the question and the dialog, no error box: " << Mensajes();
  EXPECT_EQ(Lineas(), (QStringList{"1", "3"}));
}

TEST_P(Cargas, AFileThatCannotBeOpenedGoesToTheErrorRoutine) {
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderArchivo(QStringLiteral("/no/existe/lineas.txt"));
  puesto.operador.ResponderMsgBox(ui::vbAbort);
  w->importar();
  EXPECT_THAT(Mensajes(), HasSubstr("No se pudo abrir el archivo"));
  EXPECT_TRUE(Lineas().isEmpty());
}

// ---- load filters

class CargasFiltros : public Cargas {
 protected:
  void Filas() override {
    Cargas::Filas();
    // A deposit without minimums: the filter reads the articles themselves.
    base->Ejecutar(QStringLiteral("DELETE FROM V_TA_DEPOSITO_MM"));
    // A third article of family 20, without any price.
    base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDFAMILIA, IDRUBRO, IDTIPO, IDUNIDAD) "
                                  "VALUES ('                       40', 'LIMPIADOR SIN PRECIO', '20', '   1', '   1', '   1')"));
  }
  // The option menu answered with the option in row `fila` (0: closed without a choice).
  void Opcion(int fila) {
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [fila](QObject* v) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      if (!d || fila == 0) return 0;
      d->ListView1->Seleccionar(fila);
      d->CmdAceptar_Click();
      return 1;
    });
  }
  // The load filter answered with the families typed into its first box.
  void Filtro(const QString& familias, bool cancela = false) {
    puesto.operador.GuionModal(QStringLiteral("FrmFiltrosCarga"), [this, familias, cancela](QObject* v) {
      auto* f = qobject_cast<voucher::FrmFiltrosCarga*>(v);
      EXPECT_TRUE(f->FiltrosFamilias) << "the proposal is offered";
      EXPECT_TRUE(f->SinComodato);
      f->show();
      f->txtFields[0]->setFocus();
      for (QChar c : familias) Tecla(f->txtFields[0], c.unicode(), QString(c));
      (cancela ? f->cmdCancelar : f->cmdAceptar)->click();
      filtro = f->Where;
      return f->result();
    });
  }
  QString filtro;
};

TEST_P(CargasFiltros, AFamilyFilterInsertsItsArticlesEachValidated) {
  DosLineas();
  Opcion(2);  // the filters option comes second without NPReposicionFiltro
  Filtro(QStringLiteral("20"));
  w->mnuFiltros_Click();
  EXPECT_EQ(filtro, QStringLiteral(" where idfamilia in ('20') and (EnComodato = 0 or EnComodato is null) "));
  const QStringList lineas = Lineas();
  ASSERT_GE(lineas.size(), 4) << Mensajes();
  EXPECT_EQ(lineas.mid(0, 4), (QStringList{"1", "3", "4", "5"})) << "the lines entered stay; the family follows: " << Mensajes();
  EXPECT_EQ(G2().TextMatrix(3, Col::Descripcion), QStringLiteral("LAVANDINA 1 LITRO"));
  EXPECT_EQ(Num(3, Col::Importe), 4000.0) << "priced by the check from list 1";
  EXPECT_THAT(puesto.operador.Ultima().prompt.toStdString(), HasSubstr("Se encontraron 3 articulos que necesitan reposicion."));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Usuario"));
}

TEST_P(CargasFiltros, CancellingTheFilterOrANoToTheRepositionEndsQuietly) {
  Opcion(2);
  Filtro(QStringLiteral("20"), true);
  w->mnuFiltros_Click();
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).empty()) << Mensajes();

  Opcion(0);  // no choice leads to the daily reposition
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Este proceso cargara la reposicion diaria de articulos."));
  w->mnuFiltros_Click();
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

TEST_P(CargasFiltros, AFilterWithoutArticlesSaysSo) {
  Opcion(2);
  Filtro(QStringLiteral("99"));
  w->mnuFiltros_Click();
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("No se han encontrado articulos que necesiten reposicion."));
  EXPECT_TRUE(Lineas().isEmpty());
}

// ---- QR texts

class CargasQR : public Cargas {
 protected:
  // The reader types the text into the QR window (Enter between lines), then F2.
  void GuionQR(const QString& texto, bool acepta = true) {
    puesto.operador.GuionModal(QStringLiteral("FrmImportar"), [texto, acepta](QObject* o) {
      auto* v = qobject_cast<voucher::FrmImportar*>(o);
      EXPECT_EQ(v->windowTitle(), QStringLiteral("QR"));
      EXPECT_TRUE(v->txtqr->toPlainText().isEmpty()) << "the box starts empty";
      v->show();
      v->txtqr->setFocus();
      for (QChar c : texto) {
        if (c == QLatin1Char('\r')) Tecla(v->txtqr, Qt::Key_Return, QStringLiteral("\r"));
        else Tecla(v->txtqr, c.toUpper().unicode(), QString(c));
      }
      Tecla(v->txtqr, acepta ? Qt::Key_F2 : Qt::Key_Escape, QString());
      return v->result();
    });
  }
};

TEST_P(CargasQR, ALongFirstLineIsTheConceptAndEachCodeALine) {
  GuionQR(QStringLiteral("PEDIDO DEL CLIENTE 2101\r1\r7790002000013\r1\r"));
  w->MnuQR_Click();
  EXPECT_EQ(Campo("CONCEPTO"), QStringLiteral("PEDIDO DEL CLIENTE 2101"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "2", "1"})) << "a code twice gives two lines: " << Mensajes();
  EXPECT_EQ(G2().TextMatrix(2, Col::Descripcion), QStringLiteral("CARTUCHO TINTA COLOR"));
  EXPECT_TRUE(G2().TextMatrix(G2().Rows() - 1, Col::Codigo).trimmed().isEmpty()) << "an empty entry row at the end";
}

TEST_P(CargasQR, AFirstLineOfEighteenIsACodeAndCancelEntersNothing) {
  GuionQR(QStringLiteral("123456789012345678"), false);
  w->MnuQR_Click();
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_TRUE(Campo("CONCEPTO").isEmpty());

  GuionQR(QStringLiteral("123456789012345678\r3"));
  w->MnuQR_Click();
  EXPECT_THAT(Mensajes(), HasSubstr("Codigo Inexistente")) << "eighteen characters are taken as a code";
  EXPECT_TRUE(Campo("CONCEPTO").isEmpty());
  EXPECT_EQ(Lineas(), QStringList{"3"}) << "the refused code's row takes the next one";
}

TEST_P(CargasQR, ANewCodeTakesTheBottomMostFreeRow) {
  DosLineas();
  G2().SetRows(G2().Rows() + 1);
  G2().SetTextMatrix(G2().Rows() - 1, Col::Codigo, QStringLiteral("3"));  // a code on the last row
  const int libre = G2().Rows() - 2;
  ASSERT_TRUE(G2().TextMatrix(libre, Col::Codigo).trimmed().isEmpty());
  EXPECT_EQ(w->ObtieneFilaLibre(), libre);
  GuionQR(QStringLiteral("1"));
  w->MnuQR_Click();
  EXPECT_EQ(G2().TextMatrix(libre, Col::Codigo).trimmed(), QStringLiteral("1"));
  EXPECT_EQ(G2().TextMatrix(libre, Col::Descripcion), QStringLiteral("CARTUCHO TINTA NEGRA"));
}

TEST_P(CargasQR, ThePictureButtonOpensTheQRWindow) {
  GuionQR(QStringLiteral("3"));
  ASSERT_EQ(w->PicQR->toolTip(), QStringLiteral("Lector QR"));
  QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->PicQR, &pulsa);
  QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w->PicQR, &suelta);
  QApplication::processEvents();
  EXPECT_EQ(Lineas(), QStringList{"3"}) << Mensajes();
}

// ---- saved loads

class CargasFalsas : public voucher::ServiciosCargaGuardada {
 public:
  QString CarpetaTemporal() override { return carpeta; }
  void RestauraAutosave(void* ventana, ui::FlexGrid& grilla, const QString& ruta) override {
    if (falla) throw vb::VbError(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
    this->ventana = ventana;
    this->grilla = &grilla;
    this->ruta = ruta;
  }
  QString carpeta = QStringLiteral("/tmp/puesto/tmp/");
  bool falla = false;
  void* ventana = nullptr;
  ui::FlexGrid* grilla = nullptr;
  QString ruta;
};

class CargasGuardadas : public Cargas {
 protected:
  void SetUp() override {
    Cargas::SetUp();
    anterior = voucher::ServiciosCargaGuardada::Instalar(&cargas);
  }
  void TearDown() override {
    voucher::ServiciosCargaGuardada::Instalar(anterior);
    Cargas::TearDown();
  }
  CargasFalsas cargas;
  voucher::ServiciosCargaGuardada* anterior = nullptr;
};

TEST_P(CargasGuardadas, TheChosenLoadIsRestoredOverTheWindowAndItsArticleGrid) {
  ModGlobal::Estado().DbDllPrincipal().gDBName = QStringLiteral(" Demo Empresa ");
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("carga guardada previamente"));
  puesto.operador.ResponderArchivo(QStringLiteral("/tmp/puesto/tmp/20240115_Demo_Empresa_QX_CARGAVTA.asv"));
  w->MnuImportar2_Click();
  EXPECT_EQ(cargas.ventana, static_cast<void*>(w.get()));
  EXPECT_EQ(cargas.grilla, w->MSFlexGrid2);
  EXPECT_EQ(cargas.ruta, QStringLiteral("/tmp/puesto/tmp/20240115_Demo_Empresa_QX_CARGAVTA.asv"));
  const auto& cajas = puesto.operador.Mostradas();
  ASSERT_GE(cajas.size(), 2u);
  EXPECT_EQ(cajas[0].prompt, QStringLiteral("Este proceso va a tomar una carga guardada previamente \r\ny la va a aplicar "
                                            "sobre el comprobante actual.\r\n\r\nDesea continuar?"));
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Recuperar carga guardada"));
  EXPECT_EQ(cajas[0].estilo, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
  EXPECT_EQ(w->DialogoArchivo.Filter,
            QStringLiteral("Cargas de este sistema (QX_CARGAVTA)|*Demo_Empresa_QX_CARGAVTA*.asv|Todas las cargas (*.asv)|*.asv|"
                           "Todos los archivos (*.*)|*.*"));
  EXPECT_EQ(w->DialogoArchivo.InitDir, cargas.carpeta);
  EXPECT_EQ(w->DialogoArchivo.DialogTitle, QStringLiteral("Seleccionar carga guardada"));
}

TEST_P(CargasGuardadas, NoACancelOrAFailingReaderLeaveTheVoucherAsItIs) {
  puesto.operador.ResponderMsgBox(ui::vbNo);
  w->MnuImportar2_Click();
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderArchivo(QString());
  w->MnuImportar2_Click();
  EXPECT_TRUE(cargas.ruta.isEmpty());
  EXPECT_EQ(puesto.operador.Mostradas().size(), 3u) << "no message after a cancel: " << Mensajes();

  cargas.falla = true;
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderArchivo(QStringLiteral("/tmp/x.asv"));
  w->MnuImportar2_Click();
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("No se pudo seleccionar la carga guardada.\r\nDetalle: Error de acceso a la ruta o el archivo"));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Recuperar carga"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Cargas, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, CargasComa, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, CargasPuntoYComa, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, CargasFiltros, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, CargasQR, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, CargasGuardadas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
