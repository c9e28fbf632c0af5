// The task rows of a voucher's print data, on the demo company on both engines: the task lines
// of a work order as the save stores them (times in minutes, rich additional descriptions whose
// accent escapes lost their apostrophes on the way in), the heading and hours by voucher type,
// the print of a single task and of its daily work records.
#include "tareas_base.h"

#include "printing/printdata/FilasTareas.h"

namespace {

using tareastest::FilaImpresa;
using tareastest::SeccionesImpresion;

const QString kOrden = QStringLiteral("000100000007A");

class FilasTareas : public SeccionesImpresion {
 protected:
  // A task line as the save writes it: the code in its stored form, the time in minutes.
  static void Tarea(const QString& tc, const QString& codigo, const QString& descripcion, const QString& adicional,
                    int minutos, const QString& valorHora, const QString& sinIva, const QString& total, int secuencia) {
    Guarda(QStringLiteral("V_MV_CPTETAREAS"), {{"TC", util::CodigoSQL(tc, 4), "'"},
                                                 {"IdComprobante", kOrden, "'"},
                                                 {"IdComplemento", QStringLiteral("0"), "'"},
                                                 {"IdTarea", util::CodigoSQL(codigo, 4), "'"},
                                                 {"Descripcion", descripcion, "'"},
                                                 {"DescripcionAdicional", adicional, "'"},
                                                 {"Horas", QString::number(minutos), "@"},
                                                 {"ValorHora", valorHora, "@"},
                                                 {"ValorHora_S_IVA", sinIva, "@"},
                                                 {"Total", total, "@"},
                                                 {"Exento", QStringLiteral("0"), "'"},
                                                 {"AlicIVA", QStringLiteral("21"), "@"},
                                                 {"Secuencia", QString::number(secuencia), "@"}});
  }

  // The work order's three lines: task 1 twice, each with a rich description, task 2 between
  // them with a plain one.
  static void TareasDeLaOrden(const QString& tc) {
    Tarea(tc, QStringLiteral("1"), QStringLiteral("INSTALACION ELECTRICA"),
          QStringLiteral("{\\rtf1\\ansi Instalaci\\'f3n en el dep\\'f3sito, cable de 2,5 mm\\par}"), 150,
          QStringLiteral("1210"), QStringLiteral("1000"), QStringLiteral("3025"), 1);
    Tarea(tc, QStringLiteral("2"), QStringLiteral("REVISION DEL TABLERO"), QStringLiteral("Revisar las llaves"), 0,
          QStringLiteral("605"), QStringLiteral("500"), QStringLiteral("0"), 2);
    Tarea(tc, QStringLiteral("1"), QStringLiteral("INSTALACION ELECTRICA"),
          QStringLiteral("{\\RTF1\\ANSI Segunda visita: cami\\'F3n y gr\\'FAa\\par}"), 45, QStringLiteral("1210"),
          QStringLiteral("1000"), QStringLiteral("907,5"), 3);
  }

  // A fourth line whose rich description follows a plain note and opens the other way.
  static void TareaBidireccional(const QString& tc) {
    Tarea(tc, QStringLiteral("4"), QStringLiteral("PUESTA EN MARCHA"),
          QStringLiteral("Ver nota: {\\rtf1\\fbidis\\ansi Prueba de arranque en el s\\'f3tano\\par}"), 60,
          QStringLiteral("1210"), QStringLiteral("1000"), QStringLiteral("1210"), 4);
  }

  static void Borra() {
    Ejecuta(QStringLiteral("DELETE Aux_MV_Cpte where USUARIO = ") + Db().SQLValue(vb::Variant(ClaveAuxiliar())));
  }

  static void EsFilaTarea(const FilaImpresa& f, const char* codigo, const char* descripcion, const QString& horas,
                          const char* valor, const char* total, const char* sinIva) {
    EXPECT_EQ(f.tipo, QStringLiteral("TA"));
    EXPECT_EQ(f.idComprobante, kOrden);
    EXPECT_EQ(f.Col(1), QLatin1String(codigo));
    if (descripcion) {
      EXPECT_EQ(f.Col(2), QLatin1String(descripcion));
    }
    EXPECT_EQ(f.Col(3), QStringLiteral(" "));
    EXPECT_EQ(f.Col(4), horas);
    EXPECT_EQ(f.Col(5), QLatin1String(valor));
    EXPECT_EQ(f.Col(6), QLatin1String(total));
    EXPECT_EQ(f.Col(7), QLatin1String(sinIva));
    for (int i = 8; i <= 17; ++i) EXPECT_EQ(f.Col(i), tareastest::kNulo) << i;
    EXPECT_EQ(f.seccion, tareastest::kNulo);
  }

  static void EsFilaRica(const FilaImpresa& f, const char* codigo, const char* texto) {
    EXPECT_EQ(f.tipo, QStringLiteral("TA"));
    EXPECT_EQ(f.idComprobante, kOrden);
    EXPECT_EQ(f.Col(1), QLatin1String(codigo));
    EXPECT_EQ(f.Col(2), QLatin1String(texto));
    EXPECT_EQ(f.Col(3), QString());
    for (int i = 4; i <= 7; ++i) EXPECT_EQ(f.Col(i), QStringLiteral("0")) << i;
    for (int i = 8; i <= 17; ++i) EXPECT_EQ(f.Col(i), tareastest::kNulo) << i;
  }
};

TEST(ReemplazaAcentosRTF, TheVowelEscapesWithoutTheirApostropheBecomePlainVowels) {
  const struct {
    const char* texto;
    const char* resultado;
  } casos[] = {
      {"cami\\f3n", "camion"},
      {"gr\\FAa y M\\E9xico", "grua y Mexico"},
      {"\\e1\\e9\\ed\\f3\\fa", "aeiou"},
      {"{\\rtf1\\ansi Instalaci\\f3n en el dep\\f3sito\\par}", "{\\rtf1\\ansi Instalacion en el deposito\\par}"},
      // The escapes with their apostrophe, and any other sequence, stay as they are.
      {"\\b negrita\\b0 \\par", "\\b negrita\\b0 \\par"},
      {"", ""},
  };
  for (const auto& c : casos) {
    QString texto = QString::fromLatin1(c.texto);
    EXPECT_EQ(ModGlobal::ReemplazaAcentosRTF(texto), QLatin1String(c.resultado)) << c.texto;
    EXPECT_EQ(texto, QLatin1String(c.resultado)) << "the argument holds the result";
  }
}

// The heading and the hours by voucher type and by the work orders' option of hiding them; each
// rich additional description right after its own line, plain ones left out.
TEST_P(FilasTareas, TaskLinesPrintInTheirOrderWithTheirRichDescriptions) {
  const struct {
    const char* tc;
    const char* ocultaEnOT;
    const char* titulo;
    bool horas;
  } casos[] = {
      {"OT", "NO", "Detalles de Tareas a Realizar", true},
      {"OT", "SI", "Detalles de Tareas a Realizar", false},
      {"ot", "si", "Detalles de Tareas a Realizar", false},
      {"PR", "SI", "Detalles de Tareas a Realizar", true},
      {"FC", "SI", "Detalles de Tareas Realizadas", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tc);
    SCOPED_TRACE(c.ocultaEnOT);
    const QString tc = QString::fromLatin1(c.tc);
    Ejecuta(QStringLiteral("DELETE FROM V_MV_CPTETAREAS WHERE IDCOMPROBANTE = '") + kOrden + QStringLiteral("'"));
    Borra();
    TareasDeLaOrden(tc.toUpper());
    TareaBidireccional(tc.toUpper());
    printing::DatosImpresion d = Datos(tc, kOrden);
    d.NoMostrarImportesEnOT = QString::fromLatin1(c.ocultaEnOT).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
    printing::AgregaFilasTareas(d);

    const std::vector<FilaImpresa> filas = TrasTitulo(Filas(), QString::fromLatin1(c.titulo));
    ASSERT_EQ(filas.size(), 7u);
    const auto horas = [&](const char* h) { return c.horas ? QString::fromLatin1(h) : QString(6, QLatin1Char(' ')); };
    EsFilaTarea(filas[0], "1", "INSTALACION ELECTRICA", horas("02:30"), "1210,00", "3025,00", "1000,00");
    EsFilaRica(filas[1], "1", "{\\rtf1\\ansi Instalacion en el deposito, cable de 2,5 mm\\par}");
    EsFilaTarea(filas[2], "2", "REVISION DEL TABLERO", horas("00:00"), "605,00", "0,00", "500,00");
    EsFilaTarea(filas[3], "1", "INSTALACION ELECTRICA", horas("00:45"), "1210,00", "907,50", "1000,00");
    EsFilaRica(filas[4], "1", "{\\RTF1\\ANSI Segunda visita: camion y grua\\par}");
    EsFilaTarea(filas[5], "4", "PUESTA EN MARCHA", horas("01:00"), "1210,00", "1210,00", "1000,00");
    EsFilaRica(filas[6], "4", "Ver nota: {\\rtf1\\fbidis\\ansi Prueba de arranque en el sotano\\par}");
    for (const FilaImpresa& f : filas) EXPECT_EQ(f.usuario, ClaveAuxiliar());
  }
}

TEST_P(FilasTareas, AVoucherWithoutTasksPrintsNothingOfThem) {
  // The demo's invoice 0001-00000003 A has article lines only.
  printing::DatosImpresion d = Datos(QStringLiteral("FC"), QStringLiteral("000100000003A"));
  printing::AgregaFilasTareas(d);
  EXPECT_TRUE(Filas().empty());
}

// A single task asked for: its lines when the voucher has them (the daily records are then not
// read); otherwise its daily work records, as the work-order programs write them (apostrophes
// and all), under the heading even when there is none.
TEST_P(FilasTareas, ASingleTaskPrintsItsLinesOrElseItsDailyRecords) {
  Cabecera(QStringLiteral("OT"), kOrden);
  TareasDeLaOrden(QStringLiteral("OT"));
  const auto diario = [](const char* tarea, const QString& descripcion, const QString& observaciones, int minutos) {
    Ejecuta(QStringLiteral("INSERT INTO V_MV_DIARIOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, DESCRIPCION, "
                           "OBSERVACIONES, MINUTOS) VALUES ('OT', '") +
            kOrden + QStringLiteral("', 0, ") + Db().SQLValue(vb::Variant(util::CodigoSQL(QLatin1String(tarea), 4))) +
            QStringLiteral(", ") + Db().SQLValue(vb::Variant(descripcion)) + QStringLiteral(", ") +
            Db().SQLValue(vb::Variant(observaciones)) + QStringLiteral(", ") + QString::number(minutos) +
            QStringLiteral(")"));
  };
  diario("1", QStringLiteral("VISITA INICIAL"), QStringLiteral("Se midio la linea"), 60);
  diario("3", QStringLiteral("  VISITA DE D'AMICO "), QStringLiteral("Cambi\u00F3 el t\u00E9rmico del tablero 'B'"), 90);
  diario("3", QStringLiteral("PRUEBA FINAL"), QStringLiteral("   "), 30);
  diario("3", QStringLiteral("CIERRE"), QStringLiteral(" Firm\u00F3 el cliente: O'Neill"), 15);

  printing::DatosImpresion d = Datos(QStringLiteral("OT"), kOrden);
  d.IdTarea = util::CodigoSQL(QStringLiteral("1"), 4);
  printing::AgregaFilasTareas(d);
  std::vector<FilaImpresa> filas = TrasTitulo(Filas(), QStringLiteral("Detalles de Tareas a Realizar"));
  ASSERT_EQ(filas.size(), 4u);
  EsFilaTarea(filas[0], "1", "INSTALACION ELECTRICA", QStringLiteral("02:30"), "1210,00", "3025,00", "1000,00");
  EsFilaRica(filas[1], "1", "{\\rtf1\\ansi Instalacion en el deposito, cable de 2,5 mm\\par}");
  EsFilaTarea(filas[2], "1", "INSTALACION ELECTRICA", QStringLiteral("00:45"), "1210,00", "907,50", "1000,00");
  EsFilaRica(filas[3], "1", "{\\RTF1\\ANSI Segunda visita: camion y grua\\par}");

  Borra();
  d.IdTarea = util::CodigoSQL(QStringLiteral("3"), 4);
  printing::AgregaFilasTareas(d);
  filas = TrasTitulo(Filas(), QStringLiteral("Detalles de Tareas a Realizar"));
  ASSERT_EQ(filas.size(), 3u);
  const QString rtf = QStringLiteral("{\\rtf1\\ansi ");
  EsFilaTarea(filas[0], "3", nullptr, QStringLiteral("01:30"), "0", "0", "0");
  EXPECT_EQ(filas[0].Col(2),
            rtf + QStringLiteral("VISITA DE D'AMICO\r\n Cambi\u00F3 el t\u00E9rmico del tablero 'B'"));
  EsFilaTarea(filas[1], "3", "PRUEBA FINAL", QStringLiteral("00:30"), "0", "0", "0");
  EsFilaTarea(filas[2], "3", nullptr, QStringLiteral("00:15"), "0", "0", "0");
  EXPECT_EQ(filas[2].Col(2), rtf + QStringLiteral("CIERRE\r\n  Firm\u00F3 el cliente: O'Neill"));

  // A task with neither lines nor daily records: the heading alone.
  Borra();
  d.IdTarea = util::CodigoSQL(QStringLiteral("9"), 4);
  printing::AgregaFilasTareas(d);
  EXPECT_TRUE(TrasTitulo(Filas(), QStringLiteral("Detalles de Tareas a Realizar")).empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, FilasTareas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
