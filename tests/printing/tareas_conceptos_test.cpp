// The other-concept rows of a voucher's print data, on the demo company on both engines: the
// lines as the save stores them and one written with its trip by the suite's trip programs, the
// amount before or after VAT by the voucher's letter, the zero amounts left blank when the
// configuration asks so, the trip date and number.
#include "tareas_base.h"

namespace {

using tareastest::FilaImpresa;
using tareastest::kNulo;
using tareastest::SeccionesImpresion;

class FilasOtrosConceptos : public SeccionesImpresion {
 protected:
  // An other-concept line as the save writes it (the text trimmed, no bonus voucher).
  static void Concepto(const QString& id, const QString& texto, const QString& importe, const QString& sinIva,
                       int secuencia) {
    Guarda(QStringLiteral("V_MV_CPTE_OBSERV"), {{"TC", QStringLiteral("FC"), "'"},
                                                  {"IdComprobante", id, "'"},
                                                  {"IdComplemento", QStringLiteral("0"), "'"},
                                                  {"Tipo_Obs", QStringLiteral("OC"), "'"},
                                                  {"Observacion", vb::Trim(texto), "'"},
                                                  {"Importe", importe, "@"},
                                                  {"Importe_S_IVA", sinIva, "@"},
                                                  {"IdTipoBono", QStringLiteral("NULL"), "'"},
                                                  {"IdBono", QStringLiteral("NULL"), "'"},
                                                  {"secuencia", QString::number(secuencia), "@"}});
  }

  // The voucher's lines: three from the save, then a freight line of a trip as the trip
  // programs write it (their text as typed, the trip's number and date).
  static void Conceptos(const QString& id) {
    Cabecera(QStringLiteral("FC"), id);
    Concepto(id, QStringLiteral("FLETE A DOMICILIO"), QStringLiteral("121"), QStringLiteral("100"), 1);
    Concepto(id, QStringLiteral("COMENTARIO: ENTREGAR POR LA TARDE"), QStringLiteral("0"), QStringLiteral("0"), 2);
    Concepto(id, QStringLiteral("BONIFICACION ESPECIAL"), QStringLiteral("0"), QStringLiteral("50"), 3);
    Ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE_Observ (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO_OBS, OBSERVACION, "
                           "IMPORTE, IMPORTE_S_IVA, NROVIAJE, FECHAVJ) VALUES ('FC', '") +
            id + QStringLiteral("', 0, 'OC', '  FLETE A LO DE D''ALESSANDRO  ', 242, 200, '12', '20/06/2026')"));
  }
};

TEST_P(FilasOtrosConceptos, EachLinePrintsItsTextAmountsAndTrip) {
  Conceptos(QStringLiteral("000100000009A"));
  Conceptos(QStringLiteral("000100000009B"));
  // The amounts of each line: the first column by letter (A: before VAT), then before VAT.
  const struct {
    const char* letra;
    const char* ignoraCeros;  // nullptr: the key is missing
    const char* importes[4][2];
  } casos[] = {
      {"A", nullptr, {{"100,00", "100,00"}, {"0,00", "0,00"}, {"50,00", "50,00"}, {"200,00", "200,00"}}},
      {"B", nullptr, {{"121,00", "100,00"}, {"0,00", "0,00"}, {"0,00", "50,00"}, {"242,00", "200,00"}}},
      {"B", "NO", {{"121,00", "100,00"}, {"0,00", "0,00"}, {"0,00", "50,00"}, {"242,00", "200,00"}}},
      {"A", "SI", {{"100,00", "100,00"}, {"", ""}, {"50,00", "50,00"}, {"200,00", "200,00"}}},
      {"B", "SI", {{"121,00", "100,00"}, {"", ""}, {"", "50,00"}, {"242,00", "200,00"}}},
      {"B", "si", {{"121,00", "100,00"}, {"", ""}, {"", "50,00"}, {"242,00", "200,00"}}},
  };
  const char* textos[] = {"FLETE A DOMICILIO", "COMENTARIO: ENTREGAR POR LA TARDE", "BONIFICACION ESPECIAL",
                          "FLETE A LO DE DALESSANDRO"};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.letra);
    SCOPED_TRACE(c.ignoraCeros ? c.ignoraCeros : "(no key)");
    if (c.ignoraCeros) Clave(QStringLiteral("IgnoraImportesCeroEnOC"), QString::fromLatin1(c.ignoraCeros));
    Ejecuta(QStringLiteral("DELETE Aux_MV_Cpte where USUARIO = ") + Db().SQLValue(vb::Variant(ClaveAuxiliar())));
    const QString id = QStringLiteral("000100000009") + QLatin1String(c.letra);
    printing::DatosImpresion d = Datos(QStringLiteral("FC"), id);
    // The work orders' option of hiding amounts does not touch these rows.
    d.NoMostrarImportesEnOT = true;
    printing::AgregaFilasOtrosConceptos(d);

    const std::vector<FilaImpresa> filas =
        TrasTitulo(Filas(), QStringLiteral("Otros Conceptos - Observaciones - Comentarios"));
    ASSERT_EQ(filas.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      const FilaImpresa& f = filas[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(f.usuario, ClaveAuxiliar());
      EXPECT_EQ(f.tc, QStringLiteral("FC"));
      EXPECT_EQ(f.idComprobante, id);
      EXPECT_EQ(f.tipo, QStringLiteral("OC"));
      EXPECT_EQ(f.seccion, kNulo);
      EXPECT_EQ(f.Col(1), QString());
      EXPECT_EQ(f.Col(2), QLatin1String(textos[i]));
      for (int n : {3, 4, 5, 8}) EXPECT_EQ(f.Col(n), QStringLiteral("0")) << n;
      EXPECT_EQ(f.Col(6), QLatin1String(c.importes[i][0]));
      EXPECT_EQ(f.Col(7), QLatin1String(c.importes[i][1]));
      for (int n : {9, 10, 11, 14, 15, 16, 17}) EXPECT_EQ(f.Col(n), kNulo) << n;
      EXPECT_EQ(f.cantidadOrigen, kNulo);
    }
    // Only the trip's line carries a trip date and number.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(filas[i].Col(12), kNulo);
      EXPECT_EQ(filas[i].Col(13), kNulo);
    }
    EXPECT_EQ(filas[3].Col(12), QStringLiteral("20/06/2026"));
    EXPECT_EQ(filas[3].Col(13), QStringLiteral("12"));
  }
}

TEST_P(FilasOtrosConceptos, NothingForAVoucherWithoutThemOrForASingleTask) {
  Conceptos(QStringLiteral("000100000009A"));
  // The demo's invoice 0001-00000003 A has article lines only.
  printing::DatosImpresion sinConceptos = Datos(QStringLiteral("FC"), QStringLiteral("000100000003A"));
  printing::AgregaFilasOtrosConceptos(sinConceptos);
  EXPECT_TRUE(Filas().empty());

  printing::DatosImpresion tarea = Datos(QStringLiteral("FC"), QStringLiteral("000100000009A"));
  tarea.IdTarea = QStringLiteral("   1");
  printing::AgregaFilasOtrosConceptos(tarea);
  EXPECT_TRUE(Filas().empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, FilasOtrosConceptos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
