// The sales voucher window as a real widget under the offscreen platform: every control the
// window's code names is there under its name and of its kind, the header fields carry their
// DataField and lookup Tag, the menus their captions and shortcuts, the toolbars and the status
// bar their design buttons and panels; its state starts neutral and resets; closing it unloads it.
#include <gmock/gmock.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "controls/widgets/UtilTql.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ui/widgets/ToolbarView.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Error.h"
#include "session/widgets/BarraEstado.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "support/MenuDeVentana.h"

using voucher::FrmMvVentas;

namespace {

// Gives each test its own newly built window, which stays unshown unless the test shows it. The
// order of the two members matters: puesto is built before the window and destroyed after it, so
// the window lives its whole life inside a prepared workstation.
class Ventana : public ::testing::Test {
 protected:
  qxtest::Puesto puesto;
  FrmMvVentas w;
};

// One expected control for CompruebaControles. The pointer is borrowed from the window and not
// owned. The struct shares its name with the lookup template qxtest::Control, which is why the
// calls that fill objeto are written with their namespace.
struct Control {
  const char* nombre;
  const char* clase;  // the Qt class it is, or inherits
  const QObject* objeto;
};

// Each control is a member of the window under its name, of its kind, and the only child of
// the window by that name.
void CompruebaControles(const FrmMvVentas& w, std::initializer_list<Control> controles) {
  // The rows are checked in order. A null pointer ends this helper at that row, because ASSERT_NE
  // returns from the function it stands in; the calling test then goes on with its own checks.
  for (const Control& c : controles) {
    // Puts the control's name in the failure message, since the lines below are the same for all
    // rows.
    SCOPED_TRACE(c.nombre);
    ASSERT_NE(c.objeto, nullptr);
    // The kind is compared by the name in Qt's meta-object, so a class in a namespace must be
    // written in full, as in "ui::SSTab", and a class derived from the named one passes too. The
    // message shows the class the object really has.
    EXPECT_TRUE(c.objeto->inherits(c.clase)) << c.objeto->metaObject()->className();
    EXPECT_EQ(c.objeto->objectName(), QString::fromLatin1(c.nombre));
    // findChildren searches the whole tree below the window, so a control nested in a frame or a
    // tab page counts. A result of 2 would mean that a search by this name could return the wrong
    // object; 0 would mean that the pointer does not belong to this window under that name.
    EXPECT_EQ(w.findChildren<QObject*>(QString::fromLatin1(c.nombre)).size(), 1);
  }
}

// Presence, name and kind go through the table; the texts and field properties that the table
// can't express are checked one by one after it.
TEST_F(Ventana, EveryControlOfTheHeaderIsThereWithItsKind) {
  EXPECT_EQ(w.objectName(), QStringLiteral("FrmMvVentas"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Carga de Comprobantes de Ventas"));
  // An element of a control array has its index in the object name, while the lookup takes base
  // name and index apart: Control(w, "LblEmpresa", 2) must return the object named
  // "LblEmpresa(2)".
  CompruebaControles(
      w, {{"FrmEnc", "QGroupBox", qxtest::Control<QGroupBox>(w, QStringLiteral("FrmEnc"))},
          {"CmbTC", "QComboBox", qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))},
          {"CmbMoneda", "QComboBox", qxtest::Control<QComboBox>(w, QStringLiteral("CmbMoneda"))},
          {"lblTC", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("lblTC"))},
          {"LblDescPDV", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblDescPDV"))},
          {"LblUneg", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblUneg"))},
          {"LblDto", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblDto"))},
          {"LblClase", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblClase"))},
          {"LblImputacion", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblImputacion"))},
          {"LblClasificacion", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblClasificacion"))},
          {"lblOC", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("lblOC"))},
          {"lblDevoluciones", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("lblDevoluciones"))},
          {"lblTituloRecomendadoPor", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("lblTituloRecomendadoPor"))},
          {"lblReparto", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("lblReparto"))},
          {"txtReparto", "QLineEdit", qxtest::Control<QLineEdit>(w, QStringLiteral("txtReparto"))},
          {"TxtCliente", "QLineEdit", qxtest::Control<QLineEdit>(w, QStringLiteral("TxtCliente"))},
          {"CmdLista", "QPushButton", qxtest::Control<QPushButton>(w, QStringLiteral("CmdLista"))},
          {"CmdSaldo", "QPushButton", qxtest::Control<QPushButton>(w, QStringLiteral("CmdSaldo"))},
          {"ChkServiciosExentos", "QCheckBox", qxtest::Control<QCheckBox>(w, QStringLiteral("ChkServiciosExentos"))},
          {"ChkInsumosExentos", "QCheckBox", qxtest::Control<QCheckBox>(w, QStringLiteral("ChkInsumosExentos"))},
          {"ChkOtrosExentos", "QCheckBox", qxtest::Control<QCheckBox>(w, QStringLiteral("ChkOtrosExentos"))},
          {"ChkCambiar", "QCheckBox", qxtest::Control<QCheckBox>(w, QStringLiteral("ChkCambiar"))},
          {"ChkReparto", "QCheckBox", qxtest::Control<QCheckBox>(w, QStringLiteral("ChkReparto"))},
          {"ChkLote", "QCheckBox", qxtest::Control<QCheckBox>(w, QStringLiteral("ChkLote"))},
          {"ChkMiPymeRechazado", "QCheckBox", qxtest::Control<QCheckBox>(w, QStringLiteral("ChkMiPymeRechazado"))},
          {"PctPercepciones", "QFrame", qxtest::Control<QFrame>(w, QStringLiteral("PctPercepciones"))},
          {"LblEstadoARCA", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblEstadoARCA"))},
          {"lblOperativa", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("lblOperativa"))},
          {"LblDestinoDefault", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblDestinoDefault"))},
          {"lblmorvel", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("lblmorvel"))},
          {"FrmObserv", "QGroupBox", qxtest::Control<QGroupBox>(w, QStringLiteral("FrmObserv"))},
          {"LblEmpresa(0)", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblEmpresa"), 0)},
          {"LblEmpresa(1)", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblEmpresa"), 1)},
          {"LblEmpresa(2)", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblEmpresa"), 2)},
          {"ImgEmpre", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("ImgEmpre"))},
          {"PicEmpre", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("PicEmpre"))},
          {"imglogo", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("imglogo"))},
          {"PicLogo", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("PicLogo"))}});
  // The client box shows a value and takes no typing, so code that fills it must set the text
  // itself.
  EXPECT_EQ(qxtest::Control<QLineEdit>(w, QStringLiteral("TxtCliente"))->isReadOnly(), true);
  // The balance button has a text from the start, though it stays hidden when the window is first
  // shown, as the test of the tabs checks.
  EXPECT_EQ(qxtest::Control<QPushButton>(w, QStringLiteral("CmdSaldo"))->text(), QStringLiteral("0.00"));
  EXPECT_EQ(qxtest::Control<QCheckBox>(w, QStringLiteral("ChkInsumosExentos"))->text(), QStringLiteral("Articulos"));
  // The blank at the end is part of the caption; the comparison is exact, so trimming it would
  // fail here.
  EXPECT_EQ(qxtest::Control<QCheckBox>(w, QStringLiteral("ChkServiciosExentos"))->text(), QStringLiteral("Servicios "));
  EXPECT_EQ(qxtest::Control<QCheckBox>(w, QStringLiteral("ChkOtrosExentos"))->text(), QStringLiteral("Otros Conceptos"));
  EXPECT_EQ(qxtest::Control<QLabel>(w, QStringLiteral("lblOC"))->text(), QStringLiteral("O de Compra"));
  EXPECT_EQ(qxtest::Control<QLabel>(w, QStringLiteral("lblTituloRecomendadoPor"))->text(), QStringLiteral("Otras"));
  // This box stands outside the TXTFIELDS array, yet it carries a DataField and a lookup Tag in
  // the same way as the fields of that array.
  EXPECT_EQ(util::DataFieldDe(qxtest::Control<QLineEdit>(w, QStringLiteral("txtReparto"))), QStringLiteral("IDREPARTO"));
  EXPECT_EQ(util::TagDe(qxtest::Control<QLineEdit>(w, QStringLiteral("txtReparto"))), QStringLiteral("V_MV_REPARTO"));
}

// The index, the DataField and the Tag of a header field are tied together: the array index is
// used as a fixed number in places and searched by DataField in others, so moving a field to
// another index must fail here.
TEST_F(Ventana, TheHeaderFieldsCarryTheirDataFieldAndLookupTagByIndex) {
  const struct {
    int indice;
    const char* dataField;
    // The array takes its size from the window's own constant. A row too many does not compile,
    // and a missing one is filled with index 0 and null names, which then fail against field 0,
    // CUENTA. Several fields may share a Tag: the three AP_ fields at 11, 12 and 13 have the same
    // one, and so do the two retention fields at 28 and 29.
    const char* tag;
  } campos[FrmMvVentas::kCamposEncabezado] = {
      {0, "CUENTA", "VT_CLIENTES"},         {1, "DOMICILIO", ""},
      {2, "LOCALIDAD", ""},                 {3, "CODIGOPOSTAL", ""},
      {4, "IDPROVINCIA", "TA_ESTADOS"},     {5, "DOCUMENTOTIPO", "TA_TIPODOCUMENTO"},
      {6, "DOCUMENTONUMERO", ""},           {7, "SUCURSAL", ""},
      {8, "NUMERO", ""},                    {9, "LETRA", ""},
      {10, "Fecha", "fecha"},               {11, "AP_SUCURSAL", "AP_COMPROBANTES"},
      {12, "AP_NUMERO", "AP_COMPROBANTES"}, {13, "AP_LETRA", "AP_COMPROBANTES"},
      {14, "IDCOND_CPRA_VTA", "V_TA_Cpra_Vta"}, {15, "CLASEPR", "CLASEPR"},
      {16, "CONDICIONIVA", "TA_CONDIVA"},   {17, "TELEFONO", ""},
      {18, "Nombre", ""},                   {19, "IdMotivoVta", "V_TA_MotivoVta"},
      {20, "IdVendedor", "V_TA_VENDEDORES"}, {21, "IDLISTA", "V_MA_PRECIOSCAB"},
      {22, "Devoluciones", ""},             {23, "CONCEPTO", ""},
      {24, "PorcRecargo", ""},              {25, "IDDEPOSITO", "V_TA_DEPOSITO"},
      {26, "NroComprobanteAsociado", ""},   {27, "CodigoImputacion", "IMPUTACION"},
      {28, "RETIVA_IdRetencion", "v_ta_percepcion"}, {29, "RETIBR_IdRetencion", "v_ta_percepcion"},
      {30, "SucursalCuenta", "MA_CUENTASSUC"}, {31, "ADICIONALDMD", "V_MV_OTS"},
      {32, "recomendado_por", ""},          {33, "SOLICITANTE", ""},
      {34, "Vencimiento", "fecha"},
  };
  for (const auto& c : campos) {
    SCOPED_TRACE(c.dataField);
    // The index comes from the row and not from the position in the loop, so a failure names the
    // very field that differs.
    QLineEdit* t = qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), static_cast<size_t>(c.indice));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->objectName(), QStringLiteral("TXTFIELDS(%1)").arg(c.indice));
    // Letter case counts in this comparison: "Fecha" and "Nombre" are stored as written in the
    // table, although the search further down ignores case.
    EXPECT_EQ(util::DataFieldDe(t), QString::fromLatin1(c.dataField));
    EXPECT_EQ(util::TagDe(t), QString::fromLatin1(c.tag));
    // Separates an element of a control array, such as TXTFIELDS(7), from a control that stands
    // alone under its name.
    EXPECT_TRUE(util::EsElementoDeArreglo(t));
    // The window's code finds a field by its DataField in any letter case.
    EXPECT_EQ(util::IndiceCampo(QString::fromLatin1(c.dataField).toLower(), qxtest::Arreglo<QLineEdit>(w, QStringLiteral("TXTFIELDS"))), c.indice);
  }
  // The observation text sits in its own frame.
  EXPECT_TRUE(qxtest::Control<QGroupBox>(w, QStringLiteral("FrmObserv"))->isAncestorOf(qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 23)));
  // The account field stands in the header frame instead. isAncestorOf accepts any depth, so a
  // panel in between would not break this check.
  EXPECT_TRUE(qxtest::Control<QGroupBox>(w, QStringLiteral("FrmEnc"))->isAncestorOf(qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0)));
}

// A description label is tied to its header field by an equal DataField, not by position: label 2
// belongs to IdVendedor, which is field 20 in the text boxes.
TEST_F(Ventana, TheTitleAndDescriptionLabelsAreFoundByDataField) {
  // The first text is the DataField and the second the Tag. In these labels the Tag holds a name
  // such as Nombre or Descripcion, unlike the text boxes, where it holds the lookup. The odd
  // letter case of "dESCRIPCION" is what the control carries and is compared exactly.
  const std::pair<const char*, const char*> descripciones[6] = {
      {"IDPROVINCIA", "dESCRIPCION"}, {"CONDICIONIVA", "DESCRIPCION"}, {"IdVendedor", "Nombre"},
      {"IdLista", "Nombre"},          {"IDCOND_CPRA_VTA", "Descripcion"}, {"IdMotivoVta", "Descripcion"}};
  for (int i = 0; i < 6; ++i) {
    QLabel* l = qxtest::Control<QLabel>(w, QStringLiteral("lblDesc"), static_cast<size_t>(i));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->objectName(), QStringLiteral("lblDesc(%1)").arg(i));
    EXPECT_EQ(util::DataFieldDe(l), QString::fromLatin1(descripciones[i].first));
    EXPECT_EQ(util::TagDe(l), QString::fromLatin1(descripciones[i].second));
  }
  // Every description label has its header field of the same DataField.
  for (QLabel* l : qxtest::Arreglo<QLabel>(w, QStringLiteral("lblDesc"))) EXPECT_TRUE(util::TieneCampo(util::DataFieldDe(l), qxtest::Arreglo<QLineEdit>(w, QStringLiteral("TXTFIELDS")))) << util::DataFieldDe(l).toStdString();
  // The titles are fetched as a whole array because their number is not fixed here; at least four
  // are required, as the element at index 3 is read next and would otherwise lie beyond the end.
  const std::vector<QLabel*> titulos = qxtest::Arreglo<QLabel>(w, QStringLiteral("lblTitulo"));
  ASSERT_GE(titulos.size(), 4u);
  EXPECT_EQ(util::DataFieldDe(titulos[3]), QStringLiteral("Aplicacion"));
  EXPECT_EQ(titulos[3]->text(), QStringLiteral("Aplic."));
  // The title is found by its DataField, so adding or moving titles does not disturb this check;
  // the index returned is used directly in the same array that was searched.
  const int clase = util::IndiceCampo(QStringLiteral("NombreClases"), titulos);
  EXPECT_EQ(titulos[static_cast<size_t>(clase)]->text(), QStringLiteral("Clase Precio"));
  // The result is dropped, because what matters is that the search finds a title and does not
  // throw. The name is asked for in yet another letter case.
  EXPECT_NO_THROW(util::IndiceCampo(QStringLiteral("IDLista"), titulos));
}

// The detail area needs the same checks as the header, and one more: the grid pointers that the
// engine receives must lead to the grids on the screen.
TEST_F(Ventana, EveryControlOfTheDetailIsThereWithItsKind) {
  CompruebaControles(
      w, {{"FrmDetalle", "QFrame", qxtest::Control<QFrame>(w, QStringLiteral("FrmDetalle"))},
          {"SSTab1", "ui::SSTab", qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))},
          {"MSFlexGrid1", "ui::FlexGridView", qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid1"))},
          {"MSFlexGrid2", "ui::FlexGridView", qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid2"))},
          {"MSFlexGrid3", "ui::FlexGridView", qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid3"))},
          {"MSFlexGrid4", "ui::FlexGridView", qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid4"))},
          {"MSFlexGrid5", "ui::FlexGridView", qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid5"))},
          {"TxtEdit", "QLineEdit", qxtest::Control<QLineEdit>(w, QStringLiteral("TxtEdit"))},
          {"txtEdit2", "QLineEdit", qxtest::Control<QLineEdit>(w, QStringLiteral("txtEdit2"))},
          {"txtEdit3", "QLineEdit", qxtest::Control<QLineEdit>(w, QStringLiteral("txtEdit3"))},
          {"PicCalc", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("PicCalc"))},
          {"List3", "QListWidget", qxtest::Control<QListWidget>(w, QStringLiteral("List3"))},
          {"ListBuscaTextual", "QListWidget", qxtest::Control<QListWidget>(w, QStringLiteral("ListBuscaTextual"))},
          {"chkDatosImg", "QCheckBox", qxtest::Control<QCheckBox>(w, QStringLiteral("chkDatosImg"))},
          {"ChkMarca", "QCheckBox", qxtest::Control<QCheckBox>(w, QStringLiteral("ChkMarca"))},
          {"ChkCodigoBarra", "QCheckBox", qxtest::Control<QCheckBox>(w, QStringLiteral("ChkCodigoBarra"))},
          {"ChkUltimosDiez", "QCheckBox", qxtest::Control<QCheckBox>(w, QStringLiteral("ChkUltimosDiez"))},
          {"ChkStockDeposito", "QCheckBox", qxtest::Control<QCheckBox>(w, QStringLiteral("ChkStockDeposito"))},
          {"CmdFicha", "QPushButton", qxtest::Control<QPushButton>(w, QStringLiteral("CmdFicha"))},
          {"cmdRecalComision", "QPushButton", qxtest::Control<QPushButton>(w, QStringLiteral("cmdRecalComision"))},
          {"cmdAbrirInfoRep", "QPushButton", qxtest::Control<QPushButton>(w, QStringLiteral("cmdAbrirInfoRep"))},
          {"frmInfoRep", "QFrame", qxtest::Control<QFrame>(w, QStringLiteral("frmInfoRep"))},
          {"cmdCerrarInfo", "QPushButton", qxtest::Control<QPushButton>(w, QStringLiteral("cmdCerrarInfo"))},
          {"FrmCB", "QFrame", qxtest::Control<QFrame>(w, QStringLiteral("FrmCB"))},
          {"Label6", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("Label6"))},
          {"TxtAux1", "QLineEdit", qxtest::Control<QLineEdit>(w, QStringLiteral("TxtAux1"))},
          {"LblDescAux", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblDescAux"))},
          {"TxtAux2", "QLineEdit", qxtest::Control<QLineEdit>(w, QStringLiteral("TxtAux2"))},
          {"TxtAux3", "QLineEdit", qxtest::Control<QLineEdit>(w, QStringLiteral("TxtAux3"))},
          {"CmdCerrarAux", "QPushButton", qxtest::Control<QPushButton>(w, QStringLiteral("CmdCerrarAux"))},
          {"FrmMarca", "QFrame", qxtest::Control<QFrame>(w, QStringLiteral("FrmMarca"))},
          {"Label10", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("Label10"))},
          {"TxtMarca_Nombre", "QLineEdit", qxtest::Control<QLineEdit>(w, QStringLiteral("TxtMarca_Nombre"))},
          {"TxtMarca_CodArtProv", "QLineEdit", qxtest::Control<QLineEdit>(w, QStringLiteral("TxtMarca_CodArtProv"))},
          {"TxtMarca_Cantidad", "QLineEdit", qxtest::Control<QLineEdit>(w, QStringLiteral("TxtMarca_Cantidad"))},
          {"LblDescArticulo", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblDescArticulo"))},
          {"CmdAceptarMarca", "QPushButton", qxtest::Control<QPushButton>(w, QStringLiteral("CmdAceptarMarca"))},
          {"PctBLKG", "QFrame", qxtest::Control<QFrame>(w, QStringLiteral("PctBLKG"))},
          {"LBLEQ1", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LBLEQ1"))},
          {"LBLEQ2", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LBLEQ2"))},
          {"txtBlKG(0)", "QLineEdit", qxtest::Control<QLineEdit>(w, QStringLiteral("txtBlKG"), 0)},
          {"txtBlKG(1)", "QLineEdit", qxtest::Control<QLineEdit>(w, QStringLiteral("txtBlKG"), 1)},
          {"CMDOK", "QPushButton", qxtest::Control<QPushButton>(w, QStringLiteral("CMDOK"))},
          {"LblMsj", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblMsj"))},
          {"CmdPesar", "QPushButton", qxtest::Control<QPushButton>(w, QStringLiteral("CmdPesar"))},
          {"PicQR", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("PicQR"))},
          {"lblDetalle", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("lblDetalle"))},
          {"Label2", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("Label2"))},
          {"LblTotal", "QLabel", qxtest::Control<QLabel>(w, QStringLiteral("LblTotal"))}});
  // The assertion comes first because the next line reads the name through the pointer. As this
  // loop stands in the test itself, a missing label ends the whole test, unlike a null row in
  // CompruebaControles.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(qxtest::Control<QLabel>(w, QStringLiteral("lblStockInfo"), static_cast<size_t>(i)), nullptr);
    EXPECT_EQ(qxtest::Control<QLabel>(w, QStringLiteral("lblStockInfo"), static_cast<size_t>(i))->objectName(), QStringLiteral("lblStockInfo(%1)").arg(i));
  }
  // These headings are checked by number alone; their names and texts are left open.
  EXPECT_EQ(qxtest::Arreglo<QLabel>(w, QStringLiteral("lblEncabezadoTAB")).size(), 3u);
  // The grids the engines work on are the views' own models.
  EXPECT_EQ(w.MSFlexGrid1, &qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid1"))->Grid());
  // Addresses are compared, not contents. A copy of the grid with equal cells would pass a
  // comparison of contents, yet what the engine wrote to it would not reach the view.
  EXPECT_EQ(w.MSFlexGrid2, &qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid2"))->Grid());
  EXPECT_EQ(w.MSFlexGrid3, &qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid3"))->Grid());
  // Grids 4 and 5 are fetched by name through the support function, while the first three are read
  // as members of the window; the rule is the same for all five.
  EXPECT_EQ(qxtest::Grilla(w, QStringLiteral("MSFlexGrid4")), &qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid4"))->Grid());
  EXPECT_EQ(qxtest::Grilla(w, QStringLiteral("MSFlexGrid5")), &qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid5"))->Grid());
  // Design texts and fields of the panels.
  EXPECT_EQ(qxtest::Control<QLabel>(w, QStringLiteral("Label2"))->text(), QStringLiteral("Total"));
  EXPECT_EQ(qxtest::Control<QPushButton>(w, QStringLiteral("CmdAceptarMarca"))->text(), QStringLiteral("Agregar"));
  EXPECT_EQ(qxtest::Control<QPushButton>(w, QStringLiteral("CMDOK"))->text(), QStringLiteral("ok"));
  EXPECT_EQ(qxtest::Control<QLabel>(w, QStringLiteral("LBLEQ1"))->text(), QStringLiteral("BULTOS"));
  EXPECT_EQ(qxtest::Control<QLabel>(w, QStringLiteral("LBLEQ2"))->text(), QStringLiteral("KILOS"));
  // The index is what tells the two boxes apart. Exchanged, they would still pass the table above,
  // since name and kind would fit, and the package count and the weight would trade places
  // unnoticed without these two lines.
  EXPECT_EQ(util::DataFieldDe(qxtest::Control<QLineEdit>(w, QStringLiteral("txtBlKG"), 0)), QStringLiteral("AUX_BL"));
  EXPECT_EQ(util::DataFieldDe(qxtest::Control<QLineEdit>(w, QStringLiteral("txtBlKG"), 1)), QStringLiteral("AUX_KG"));
  // "Cantidad" is also the DataField of TxtMarca_Cantidad below, so a DataField is not unique
  // across the window. A search by DataField must be given the right set of controls.
  EXPECT_EQ(util::DataFieldDe(qxtest::Control<QLineEdit>(w, QStringLiteral("TxtAux2"))), QStringLiteral("Cantidad"));
  // For the brand panel the pair is read together: the Tag names the kind of lookup, and the
  // DataField names the value the box stands for.
  EXPECT_EQ(util::TagDe(qxtest::Control<QLineEdit>(w, QStringLiteral("TxtMarca_Nombre"))), QStringLiteral("Marca"));
  EXPECT_EQ(util::DataFieldDe(qxtest::Control<QLineEdit>(w, QStringLiteral("TxtMarca_Nombre"))), QStringLiteral("DESCRIPCION"));
  EXPECT_EQ(util::TagDe(qxtest::Control<QLineEdit>(w, QStringLiteral("TxtMarca_CodArtProv"))), QStringLiteral("ArticuloMarca"));
  EXPECT_EQ(util::DataFieldDe(qxtest::Control<QLineEdit>(w, QStringLiteral("TxtMarca_CodArtProv"))), QStringLiteral("CodArtProveedor"));
  EXPECT_EQ(util::DataFieldDe(qxtest::Control<QLineEdit>(w, QStringLiteral("TxtMarca_Cantidad"))), QStringLiteral("Cantidad"));
  EXPECT_EQ(qxtest::Control<QCheckBox>(w, QStringLiteral("chkDatosImg"))->text(), QStringLiteral("Ver Mas Info"));
  EXPECT_EQ(qxtest::Control<QCheckBox>(w, QStringLiteral("ChkCodigoBarra"))->text(), QStringLiteral("Cod.Barra"));
  EXPECT_EQ(qxtest::Control<QCheckBox>(w, QStringLiteral("ChkUltimosDiez"))->text(), QStringLiteral("Ver 10 precios"));
  EXPECT_EQ(qxtest::Control<QCheckBox>(w, QStringLiteral("ChkStockDeposito"))->text(), QStringLiteral("Consultar Stock del deposito actual"));
  EXPECT_EQ(qxtest::Control<QPushButton>(w, QStringLiteral("CmdFicha"))->text(), QStringLiteral("F.Stock"));
}

// Two things are joined here: which page holds which control, and which controls start hidden. An
// editor must be on the page of its grid to lie over a cell of it and to disappear with it when
// another tab is chosen.
TEST_F(Ventana, TheTabsHoldTheirGridsAndTheEditorsWaitHiddenOverThem) {
  // Asserted, because the loop and the lines after it use the pages at indexes 0 to 3 without
  // testing them for null.
  ASSERT_EQ(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->count(), 4);
  const char* captions[4] = {"Detalle de Servicios", "Detalle de Articulos", "Detalle de Otros Conceptos",
                             "Control de Totales"};
  // The order gives the pairing with the tabs: grid 1 on page 0, and so on up to grid 4 on page 3.
  // MSFlexGrid5 is not part of it.
  const ui::FlexGridView* grillas[4] = {qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid1")), qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid2")), qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid3")),
                                        qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid4"))};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->tabText(i), QString::fromLatin1(captions[i]));
    // Holds at any depth, so a grid may sit inside a frame on its page, as long as the page is an
    // ancestor.
    EXPECT_TRUE(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->widget(i)->isAncestorOf(grillas[i]));
  }
  // Editor and grid share a page: TxtEdit goes with page 0, txtEdit2 with page 1 and txtEdit3 with
  // page 2.
  EXPECT_TRUE(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->widget(0)->isAncestorOf(qxtest::Control<QLineEdit>(w, QStringLiteral("TxtEdit"))));
  EXPECT_TRUE(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->widget(1)->isAncestorOf(qxtest::Control<QLineEdit>(w, QStringLiteral("txtEdit2"))));
  EXPECT_TRUE(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->widget(2)->isAncestorOf(qxtest::Control<QLineEdit>(w, QStringLiteral("txtEdit3"))));
  // The text search list, the image switch and the lookup mode bar belong to the articles page,
  // index 1, so they vanish along with it when another tab is in front.
  EXPECT_TRUE(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->widget(1)->isAncestorOf(qxtest::Control<QListWidget>(w, QStringLiteral("ListBuscaTextual"))));
  EXPECT_TRUE(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->widget(1)->isAncestorOf(qxtest::Control<QCheckBox>(w, QStringLiteral("chkDatosImg"))));
  EXPECT_TRUE(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->widget(1)->isAncestorOf(qxtest::Control<ui::ToolbarView>(w, QStringLiteral("TBarTipoConsulta"))));
  // Without this the visibility checks below would fail, as a child of an unshown window is not
  // visible. The hidden controls are tested with isHidden, which is true for a control hidden by
  // itself; one that merely lies on a tab at the back would not count, so the check can't pass by
  // accident.
  w.show();
  // Hidden until the window's code opens them.
  for (QWidget* c : std::initializer_list<QWidget*>{qxtest::Control<QLineEdit>(w, QStringLiteral("TxtEdit")), qxtest::Control<QLineEdit>(w, QStringLiteral("txtEdit2")), qxtest::Control<QLineEdit>(w, QStringLiteral("txtEdit3")), qxtest::Control<QLabel>(w, QStringLiteral("PicCalc")), qxtest::Control<QListWidget>(w, QStringLiteral("List3")),
                                                    qxtest::Control<QListWidget>(w, QStringLiteral("ListBuscaTextual")), qxtest::Control<QFrame>(w, QStringLiteral("FrmCB")), qxtest::Control<QFrame>(w, QStringLiteral("FrmMarca")), qxtest::Control<QFrame>(w, QStringLiteral("PctBLKG")), qxtest::Control<QFrame>(w, QStringLiteral("frmInfoRep")),
                                                    qxtest::Control<controls::BusquedaCodigo>(w, QStringLiteral("BusquedaCodigo1")), qxtest::Control<controls::BusquedaCodigo>(w, QStringLiteral("BusquedaCodigo2")), qxtest::Control<QPushButton>(w, QStringLiteral("CmdSaldo"))})
    EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
  // A widget is visible when all its ancestors are, so this also shows that the services page,
  // index 0, is the tab in front at the start.
  EXPECT_TRUE(qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid1"))->isVisible());
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(w, QStringLiteral("UtilTql1"))->isVisible());
  EXPECT_TRUE(qxtest::Control<session::BarraEstado>(w, QStringLiteral("StatB"))->isVisible());
  EXPECT_TRUE(qxtest::Control<session::BarraEstado>(w, QStringLiteral("sbStatusBar"))->isVisible());
}

// The tables give the full content of the menus in order, separators included. A new menu entry
// must be added to its table at the same position, or the size check stops the test.
TEST_F(Ventana, TheMenusHoldEveryItemWithItsCaptionAndShortcut) {
  // One expected entry. The name belongs to a separator as well, so a separator is still told
  // apart from its neighbours.
  struct Item {
    const char* nombre;
    const char* caption;  // "-": a separator
    // Left as {} it is an empty key sequence, which means that the entry must have no shortcut; an
    // unexpected one fails just as a wrong one does.
    QKeySequence atajo;
  };
  const struct {
    QMenu* menu;
    const char* nombre;
    const char* caption;
    std::vector<Item> items;
  } menus[] = {
      {qxtest::MenuDe(w, "MnuOperaciones"),
       "MnuOperaciones",
       "Operaciones",
       {{"mnuGrabar", "Grabar", QKeySequence(Qt::Key_F2)},
        {"MnuSep0", "-", {}},
        {"MnuComprobante1(0)", "Comprobante FACTURA", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"MnuComprobante1(1)", "Comprobante PROFORMA", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"MnuComprobante1(2)", "Comprobante NOTA DE CREDITO", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"MnuSep1", "-", {}},
        {"mnu_CbzaCtaCte", "Cobranza en Cuenta Corriente", QKeySequence(Qt::CTRL | Qt::Key_U)},
        {"MnuEgresosCaja", "Egresos de caja", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"MnuTransParciales", "Transferencias de dinero", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"MnuComprobante6", "Abrir Cajon ", QKeySequence(Qt::CTRL | Qt::Key_J)},
        {"mnusep5", "-", {}},
        {"MnuImportar2", "Insertar desde cargas anteriores", {}},
        {"MnuImportar", "Insertar desde un archivo de texto", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"MnuInsertar", "Insertar Articulos utilizando Filtros", QKeySequence(Qt::Key_F6)},
        {"MnuInsertarBorrador", "Insertar Articulos utilizando el Borrador de Carga", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"Mnu_LeerBalanza", "Leer Balanza", QKeySequence(Qt::Key_F11)},
        {"Mnu_ConfigBalanza", "Configurar &Balanza", {}},
        {"MnuRelacionadosVenta", "Articulos Relacionados por Venta", {}},
        {"MnuQR", "Lector QR", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mnuGrabarAnchocol", "Grabar configuracion Ancho Columnas actual", {}},
        {"MnuDatosZona", "Datos de Entrega y Zona", {}},
        {"Mnu_mododetrabajo", "Configurar modo de trabajo", {}},
        {"Mnu_CambiarUnidadNegocio", "Cambiar Unidad de Negocio y Punto de Venta", {}},
        {"Mnu_CambiarUsuarios", "Cambiar de Usuario", {}},
        {"mnuFhOperativa", "Fecha Operativa", {}},
        {"mnuCierreZ", "Cierre Z", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"mnusep", "-", {}},
        {"MnuSalir", "&Salir", {}}}},
      {qxtest::MenuDe(w, "MnuConsultas"),
       "MnuConsultas",
       "Consultas",
       {{"MnuBuscarClientes", "Cambiar / Buscar Clientes", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"MnuClienteAfip", "Buscar Cliente por CUIT en AFIP", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"MnuSep2", "-", {}},
        {"MnuDetalleDeuda", "Detalle Deuda Cliente", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"MnuUltimosPrecios", "Ultimos 10 precios del Articulo", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"MnuFichaStock", "Consultar Ficha de Movimientos del Articulo", QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"mnumaestroart", "Consultar Articulos en Base Maestra", {}},
        {"MnuSep100", "-", {}},
        {"Mnu_UltimosEmitidos", "Consulta Ultimos Comprobantes Emitidos", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"Mnu_VerificarNumeracioneFC", "Verificar numeracion eFC", {}},
        {"sep", "-", {}},
        {"mnuFiltros", "Filtros", {}}}},
      {qxtest::MenuDe(w, "MnuPendientes"),
       "MnuPendientes",
       "Pendientes",
       {{"MnuOrdenesdeTrabajo", "Ordenes de Trabajo", QKeySequence(Qt::Key_F7)},
        {"MnuOperRemitosPendientes", "Remitos Pendientes", QKeySequence(Qt::Key_F8)},
        {"MnuOperRemitosPendientesContado", "Remitos Pendientes CONTADO", QKeySequence(Qt::CTRL | Qt::Key_F8)},
        {"MnuNotasdePedido", "Notas de Pedido", QKeySequence(Qt::Key_F9)},
        {"MnuPresupuestos", "Presupuestos", QKeySequence(Qt::Key_F12)},
        {"MnuBonos", "Bonos ", {}},
        {"MnuMutuales", "Mutuales", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"MnuProforma", "Proformas", QKeySequence(Qt::SHIFT | Qt::Key_F11)},
        {"MnuDuplicarFactura", "Duplicar Factura", {}},
        {"mnuFacturasTr", "Entregas", {}}}},
  };
  ASSERT_NE(qxtest::BarraMenu(w), nullptr);
  // Exactly three menus are asserted because the loop reads the bar's actions at positions 0 to 2.
  ASSERT_EQ(qxtest::BarraMenu(w)->actions().size(), 3);
  for (int m = 0; m < 3; ++m) {
    const auto& menu = menus[m];
    SCOPED_TRACE(menu.nombre);
    ASSERT_NE(menu.menu, nullptr);
    // Compares the action object itself, so it proves both that the menu hangs in this bar and
    // that it is at this position; a menu of the same title elsewhere would not do.
    EXPECT_EQ(qxtest::BarraMenu(w)->actions()[m], menu.menu->menuAction());
    EXPECT_EQ(menu.menu->objectName(), QString::fromLatin1(menu.nombre));
    EXPECT_EQ(menu.menu->title(), QString::fromLatin1(menu.caption));
    const QList<QAction*> acciones = menu.menu->actions();
    // The sizes must agree before the loop, which goes by the table and reads the menu at the same
    // index. A menu that is too short would be read past its end, and a surplus entry at the end
    // would go unseen.
    ASSERT_EQ(acciones.size(), static_cast<qsizetype>(menu.items.size()));
    for (size_t i = 0; i < menu.items.size(); ++i) {
      const Item& item = menu.items[i];
      SCOPED_TRACE(item.nombre);
      QAction* a = acciones[static_cast<qsizetype>(i)];
      // Checked before the separator test, so the names of the separators count too.
      EXPECT_EQ(a->objectName(), QString::fromLatin1(item.nombre));
      if (QString::fromLatin1(item.caption) == QLatin1String("-")) {
        EXPECT_TRUE(a->isSeparator());
      } else {
        // The text is compared with its "&" marks and blanks: "&Salir" and "Abrir Cajon " must
        // match to the last character.
        EXPECT_EQ(a->text(), QString::fromLatin1(item.caption));
        EXPECT_EQ(a->shortcut(), item.atajo);
      }
    }
  }
  // The members are the menu's own items.
  EXPECT_EQ(qxtest::ItemMenu(w, "MnuComprobante1(1)"), qxtest::MenuDe(w, "MnuOperaciones")->actions()[3]);
  // The element number is also kept as a property, so code that receives the action can tell the
  // entries of the array apart without taking the name to pieces.
  EXPECT_EQ(qxtest::ItemMenu(w, "MnuComprobante1(2)")->property("Index").toInt(), 2);
  EXPECT_EQ(qxtest::ItemMenu(w, "mnuFacturasTr"), qxtest::MenuDe(w, "MnuPendientes")->actions().last());
  // The entry is in the menu but switched off: a hidden action still counts in actions(), which is
  // why it has a row in the table above. The visibility of an action is its own flag, so the
  // window need not be shown for this.
  EXPECT_FALSE(qxtest::ItemMenu(w, "mnuFacturasTr")->isVisible());
  EXPECT_EQ(qxtest::ItemMenu(w, "MnuSalir")->text(), QStringLiteral("&Salir"));
}

// Buttons are addressed by number or by key, so both are pinned here. Inserting a button in the
// middle would shift the numbers that follow it.
TEST_F(Ventana, TheToolbarsHoldTheirButtonsByIndex) {
  CompruebaControles(w, {{"TbarImp", "ui::ToolbarView", qxtest::Control<ui::ToolbarView>(w, QStringLiteral("TbarImp"))},
                         {"TbrCargaCpte", "ui::ToolbarView", qxtest::Control<ui::ToolbarView>(w, QStringLiteral("TbrCargaCpte"))},
                         {"TBarTipoConsulta", "ui::ToolbarView", qxtest::Control<ui::ToolbarView>(w, QStringLiteral("TBarTipoConsulta"))},
                         {"TBPedidos", "ui::ToolbarView", qxtest::Control<ui::ToolbarView>(w, QStringLiteral("TBPedidos"))},
                         {"UtilTql1", "controls::UtilTql", qxtest::Control<controls::UtilTql>(w, QStringLiteral("UtilTql1"))},
                         {"BusquedaCodigo1", "controls::BusquedaCodigo", qxtest::Control<controls::BusquedaCodigo>(w, QStringLiteral("BusquedaCodigo1"))},
                         {"BusquedaCodigo2", "controls::BusquedaCodigo", qxtest::Control<controls::BusquedaCodigo>(w, QStringLiteral("BusquedaCodigo2"))},
                         {"StatB", "session::BarraEstado", qxtest::Control<session::BarraEstado>(w, QStringLiteral("StatB"))},
                         {"sbStatusBar", "session::BarraEstado", qxtest::Control<session::BarraEstado>(w, QStringLiteral("sbStatusBar"))}});
  // Pairs the model, which holds the buttons, with the view that draws it, and lists the tool tips
  // in button order.
  const struct {
    ui::Toolbar* barra;
    ui::ToolbarView* vista;
    std::vector<const char*> pistas;
  } barras[] = {
      {qxtest::Barra(w, QStringLiteral("TbarImp")),
       qxtest::Control<ui::ToolbarView>(w, QStringLiteral("TbarImp")),
       {"Imprimir Comprobante", "Fijar Fecha de Facturacion", "Fijar Cliente", "Cambiar usuario", "Enviar Mensaje"}},
      {qxtest::Barra(w, QStringLiteral("TbrCargaCpte")),
       qxtest::Control<ui::ToolbarView>(w, QStringLiteral("TbrCargaCpte")),
       {"(F12) - Cargar desde Presupuestos", "(F7) - Cargar desde Orden de Trabajo", "(F8) - Cargar desde Remitos",
        "(F9) - Cargar desde Notas de Pedido", "Bonos pendientes de facturar", "Mutuales pendientes de facturar",
        "(Shift F11) - Cargar desde Proforma", "Cargar desde Factura"}},
      {qxtest::Barra(w, QStringLiteral("TBPedidos")), qxtest::Control<ui::ToolbarView>(w, QStringLiteral("TBPedidos")), {"[F6] Filtros", "Cargar desde Toma de Pedidos"}},
  };
  for (const auto& b : barras) {
    SCOPED_TRACE(b.vista->objectName().toStdString());
    // The view must work on this very model object; an equal copy would let the code change
    // buttons that are not on the screen.
    ASSERT_EQ(&b.vista->Modelo(), b.barra);
    // Asserted, since the loop takes its limit from the bar and reads the list of tool tips with
    // it.
    ASSERT_EQ(b.barra->ButtonsCount(), static_cast<int>(b.pistas.size()));
    for (int i = 1; i <= b.barra->ButtonsCount(); ++i) {
      // Buttons are counted from 1 and the list from 0, hence the i - 1: button 5 of TbarImp is
      // compared with pistas[4], "Enviar Mensaje".
      EXPECT_EQ(b.barra->Buttons(i).ToolTipText(), QString::fromLatin1(b.pistas[static_cast<size_t>(i - 1)])) << i;
    }
  }
  // The print and message switches keep a pressed state.
  EXPECT_EQ(qxtest::Barra(w, QStringLiteral("TbarImp"))->Buttons(1).Style(), ui::tbrCheck);
  EXPECT_EQ(qxtest::Barra(w, QStringLiteral("TbarImp"))->Buttons(5).Style(), ui::tbrCheck);
  // Button 4, the change of user, is the contrast: a plain button that does not stay down.
  EXPECT_EQ(qxtest::Barra(w, QStringLiteral("TbarImp"))->Buttons(4).Style(), ui::tbrDefault);
  // The key and the tool tip differ: "Reposicion" is the button whose tip reads "[F6] Filtros".
  // Code should look it up by the key, and the tip is free text for the operator.
  EXPECT_EQ(qxtest::Barra(w, QStringLiteral("TBPedidos"))->Buttons(QStringLiteral("Reposicion")).Index(), 1);
  EXPECT_EQ(qxtest::Barra(w, QStringLiteral("TBPedidos"))->Buttons(QStringLiteral("TomaPedido")).Index(), 2);
  // The lookup mode: one drop-down button whose menus carry the mode in their tags.
  ASSERT_EQ(qxtest::Barra(w, QStringLiteral("TBarTipoConsulta"))->ButtonsCount(), 1);
  const ui::Button& tipo = qxtest::Barra(w, QStringLiteral("TBarTipoConsulta"))->Buttons(1);
  EXPECT_EQ(tipo.Style(), ui::tbrDropdown);
  const std::pair<const char*, const char*> modos[] = {
      {"NM", "Consulta de Articulos Standard"},
      {"MP", "Seleccion Multiple de Articulos"},
      {"NA", "Busqueda con Agrupacion (Listas de Precios de Proveedores)"},
      {"NAA", "Busqueda con Agrupacion (Segun Articulos)"},
      {"CT", "Busqueda c/Visualizacion de marcas"},
  };
  // The number must equal the five rows of modos, as the loop reads both side by side.
  ASSERT_EQ(tipo.ButtonMenusCount(), 5);
  for (int i = 1; i <= 5; ++i) {
    // The entries are also counted from 1, so entry 4 is compared with modos[3], tag "NAA". Tags
    // and texts are checked as pairs, because two exchanged tags would start a different search
    // from the one the operator reads.
    EXPECT_EQ(tipo.ButtonMenus(i).Tag(), QString::fromLatin1(modos[i - 1].first));
    EXPECT_EQ(tipo.ButtonMenus(i).Text(), QString::fromLatin1(modos[i - 1].second));
  }
  // The bar has a Tag of its own, apart from those of its entries, and it starts empty.
  EXPECT_TRUE(qxtest::Barra(w, QStringLiteral("TBarTipoConsulta"))->Tag().isEmpty());
}

// Code reaches a panel by number or by key, so the two must keep pointing to the same place.
TEST_F(Ventana, TheStatusBarHasItsTenPanelsByNumberAndKey) {
  ASSERT_EQ(qxtest::Control<session::BarraEstado>(w, QStringLiteral("StatB"))->CantidadPaneles(), 10);
  // The table covers panels 2 to 9; the first and the last are included in the count alone. An
  // empty key marks a panel that is checked by number and not by key, as 2 and 9 are.
  const struct {
    int panel;
    const char* clave;
    const char* texto;
  } paneles[] = {{2, "", "Items:"},    {3, "UDS", "Uds:"}, {4, "Descripcion", ""}, {5, "M3", ""},
                 {6, "BL", ""},        {7, "KG", ""},      {8, "STOCK", "Stock:"}, {9, "", "TOTAL"}};
  for (const auto& p : paneles) {
    SCOPED_TRACE(p.panel);
    EXPECT_EQ(qxtest::Control<session::BarraEstado>(w, QStringLiteral("StatB"))->TextoPanel(p.panel), QString::fromLatin1(p.texto));
    // Tests the first character: an empty key skips the search, which would have no name to look
    // for. For the others the key must lead back to the number, so "M3" gives 5.
    if (*p.clave) {
      EXPECT_EQ(qxtest::Control<session::BarraEstado>(w, QStringLiteral("StatB"))->Indice(QString::fromLatin1(p.clave)), p.panel);
    }
  }
  // The stock panel is found by its key in any letter case.
  EXPECT_EQ(qxtest::Control<session::BarraEstado>(w, QStringLiteral("StatB"))->Indice(QStringLiteral("Stock")), 8);
  // The session's bar is the program's standard one.
  EXPECT_EQ(qxtest::Control<session::BarraEstado>(w, QStringLiteral("sbStatusBar"))->CantidadPaneles(), 7);
  // The message panel is the last of the seven, so adding a panel after it would fail the count
  // above and one before it would fail here.
  EXPECT_EQ(qxtest::Control<session::BarraEstado>(w, QStringLiteral("sbStatusBar"))->Indice(QStringLiteral("MENSAJE")), 7);
}

// Both state objects are treated alike: read as built, filled with values that differ from the
// neutral ones, reset and read again. A field added to either one also has to be cleared by its
// Reset, or it would carry a value from one voucher to the next.
TEST_F(Ventana, TheStateStartsNeutralAndResets) {
  const voucher::EstadoComprobante nuevo;
  EXPECT_FALSE(w.Comprobante.ErrorValidacion);
  EXPECT_FALSE(w.Comprobante.RecalculandoLineas);
  EXPECT_FALSE(w.Comprobante.CargaSilenciosa);
  EXPECT_TRUE(w.Comprobante.MonedaCpte.isEmpty());
  // A Currency built without a value stands for the neutral amount, and it is compared with
  // another such object and not with a number.
  EXPECT_EQ(w.Comprobante.CotizacionCpte, vb::Currency());
  // No control of the window has been given the focus yet, so code that asks for the focused
  // control must be ready for null at this point.
  EXPECT_EQ(w.focusWidget(), nullptr);
  // The values set here cover different kinds of field: flags, a text, an amount and one element
  // of an array. That last one catches a Reset that clears the simple members and forgets the
  // array.
  w.Comprobante.ErrorValidacion = true;
  w.Comprobante.CargaSilenciosa = true;
  w.Comprobante.ClienteAnterior = QStringLiteral("C0001");
  w.Comprobante.SaldoCliente = vb::Currency(150);
  w.Comprobante.DescuentosCabecera[2] = 5;
  w.Comprobante.Reset();
  EXPECT_FALSE(w.Comprobante.ErrorValidacion);
  EXPECT_FALSE(w.Comprobante.CargaSilenciosa);
  EXPECT_TRUE(w.Comprobante.ClienteAnterior.isEmpty());
  EXPECT_EQ(w.Comprobante.SaldoCliente, vb::Currency());
  EXPECT_EQ(w.Comprobante.DescuentosCabecera[2], 0);

  // The start-up state is separate from the voucher's and has a Reset of its own, called further
  // down. These lines read it before anything in the test has changed it.
  EXPECT_FALSE(w.Inicio.EsSoloRemitos);
  EXPECT_FALSE(w.Inicio.pLlamadaInterna);
  for (const QString& t : w.Inicio.TablasCuenta) EXPECT_TRUE(t.isEmpty());
  w.Inicio.EsModificacionPedidos = true;
  w.Inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
  // A non-empty Variant in the middle of the array. After the Reset it must be Empty again, not
  // merely zero, because the check asks IsEmpty.
  w.Inicio.StkNivel[4] = vb::Variant(3);
  w.Inicio.Reset();
  EXPECT_FALSE(w.Inicio.EsModificacionPedidos);
  EXPECT_TRUE(w.Inicio.TablasCuenta[0].isEmpty());
  EXPECT_TRUE(w.Inicio.StkNivel[4].IsEmpty());
}

// The window's engine is made when it is first used, with the settings of that moment, and is
// the same object for the rest of the window's life.
TEST_F(Ventana, TheVoucherEngineIsMadeOnFirstUseAndKept) {
  // The base needs its tables, its views and the PIVA row before the engine is asked for, since
  // the engine takes its settings at the moment it is made.
  qxtest::DefinicionBase d;
  d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
  d.filas << QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                            "VALUES ('DATOS', 'PIVA', '21', '', 0)");
  QX_BASE_TEMPORAL(base, qxtest::Motor::SQLite, d);
  // Connects the temporary base to the main connection of the program's global state, and so it
  // must come before the first call of gCmnCpte.
  base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
  voucher::ClsCmnCptes& motor = w.gCmnCpte();
  // The setting is stored as the text '21' and arrives as the number 21, which proves that the
  // engine was made with this base and not with a default.
  EXPECT_DOUBLE_EQ(motor.PIVA(), 21);
  motor.NPP_Cliente = QStringLiteral("C0001");
  // The second call must return the same address. The value written through the first reference is
  // then read through a third call, so the engine was not made anew or cleared in between.
  EXPECT_EQ(&w.gCmnCpte(), &motor);
  EXPECT_EQ(w.gCmnCpte().NPP_Cliente, QStringLiteral("C0001"));
}

// The engine works on the window's own grids, editors, status bar and tabs through its ports.
TEST_F(Ventana, TheEngineReachesTheWindowsControlsThroughItsPorts) {
  qxtest::DefinicionBase d;
  d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
  QX_BASE_TEMPORAL(base, qxtest::Motor::SQLite, d);
  base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
  voucher::ClsCmnCptes& motor = w.gCmnCpte();

  // Prepares the third editor for column 0 of its grid. The three checks after it read the line
  // edit itself: its DataField, its limit of 200 characters and its lookup Tag have all been set
  // through the port.
  motor.TextPropiedades(w.EditorDe(qxtest::Control<QLineEdit>(w, QStringLiteral("txtEdit3"))), 0);
  EXPECT_EQ(util::DataFieldDe(qxtest::Control<QLineEdit>(w, QStringLiteral("txtEdit3"))), QStringLiteral("OCDescripcion"));
  EXPECT_EQ(qxtest::Control<QLineEdit>(w, QStringLiteral("txtEdit3"))->maxLength(), 200);
  EXPECT_EQ(util::TagDe(qxtest::Control<QLineEdit>(w, QStringLiteral("txtEdit3"))), QStringLiteral("MA_CUENTAS/SOLOIMPUTABLES"));
  EXPECT_EQ(w.EditorDe(qxtest::Control<QLineEdit>(w, QStringLiteral("TxtAux3"))).Name(), QStringLiteral("TxtAux3"));
  // QLineEdit has a limit of 32767 by default, so 0 is the port's own way of saying that there is
  // none. Code that compares a text length with this value must treat 0 as a special case.
  EXPECT_EQ(w.EditorDe(qxtest::Control<QLineEdit>(w, QStringLiteral("TxtAux3"))).MaxLength(), 0) << "no limit";
  // A header field is not a cell editor: asking for its port raises the VB error instead of
  // returning a port that leads nowhere.
  EXPECT_THROW(w.EditorDe(qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0)), vb::VbError);

  // Ports are kept as references because their addresses are handed to InicializaGrids. They are
  // passed there as 1, 2, 3, matching the order of the grids, though they are fetched here in
  // another order.
  voucher::EditorCelda& e1 = w.EditorDe(qxtest::Control<QLineEdit>(w, QStringLiteral("TxtEdit")));
  voucher::EditorCelda& e3 = w.EditorDe(qxtest::Control<QLineEdit>(w, QStringLiteral("txtEdit3")));
  voucher::EditorCelda& e2 = w.EditorDe(qxtest::Control<QLineEdit>(w, QStringLiteral("txtEdit2")));
  motor.InicializaGrids(w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, &e1, &e2, &e3, w.obj(), QStringLiteral("FC"),
                        qxtest::Grilla(w, QStringLiteral("MSFlexGrid4")));
  // Shows that the engine has laid out the article grid. The bound is loose on purpose of the
  // check: the exact number of columns may change without touching this test, but a grid left as
  // built would fail.
  EXPECT_GT(w.MSFlexGrid2->Cols(), 100);
  EXPECT_GT(w.MSFlexGrid1->Cols(), 1);
  // No characters, no width: the lower end of the measure tested on the next line.
  EXPECT_EQ(w.obj().w(0), 0);
  // The width for n characters is that of n capital X in the window's font, times 15. If "XXXX"
  // measures 32 pixels, w(4) is 480. The expected value is worked out from the font at hand, so
  // the check does not depend on which font the machine has.
  EXPECT_EQ(w.obj().w(4), QFontMetrics(w.font()).horizontalAdvance(QStringLiteral("XXXX")) * 15);

  voucher::BarraEstado& barra = w.StatBPuerto();
  EXPECT_EQ(barra.Count(), 10);
  // The way back from number to key; the test of the status bar goes from key to number and finds
  // the same panel 8.
  EXPECT_EQ(barra.PanelKey(8), QStringLiteral("STOCK"));
  barra.SetPanelText(2, QStringLiteral("Items:  3"));
  EXPECT_EQ(qxtest::Control<session::BarraEstado>(w, QStringLiteral("StatB"))->TextoPanel(2), QStringLiteral("Items:  3"));
  // With ten panels, counted from 1, number 11 is the first one beyond the end and must raise the
  // VB error.
  EXPECT_THROW(barra.PanelText(11), vb::VbError);

  voucher::Pestanas& tabs = w.SSTab1Puerto();
  // Tabs are counted from 0, unlike the panels of the status bar. Hiding the first one does not
  // renumber the rest, so index 2 on the next line still means the third tab.
  tabs.SetTabVisible(0, false);
  tabs.SetTabCaption(2, QStringLiteral("Otros"));
  EXPECT_FALSE(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->isTabVisible(0));
  EXPECT_TRUE(tabs.TabVisible(1));
  EXPECT_EQ(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->tabText(2), QStringLiteral("Otros"));
  // The four tabs have the indexes 0 to 3, so 4 is the first invalid one. The hidden tab still
  // counts.
  EXPECT_THROW(tabs.TabCaption(4), vb::VbError);
}

// The window is a member of the fixture and outlives the close, so the unloading is seen through
// the signal and not through the object's destruction.
TEST_F(Ventana, ClosingUnloadsTheWindowOnce) {
  int descargas = 0;
  QObject::connect(&w, &FrmMvVentas::Descargada, [&] { ++descargas; });
  // In an automatic run the close neither asks nor ends the program: the window unloads.
  ModGlobal::Estado().pAUTOCptes = true;
  w.show();
  // close returns true when the window accepts the event; a refusal would leave it open and make
  // this false.
  EXPECT_TRUE(w.close());
  EXPECT_FALSE(w.isVisible());
  // Exactly one signal is expected: a second one would run the caller's clean-up twice, and none
  // would leave the caller believing the window is still loaded.
  EXPECT_EQ(descargas, 1);
}

}  // namespace
