// The voucher's header row and the sentences around it, on the demo company and both engines,
// with the voucher window built but never shown: the whole INSERT of fixtures with and without
// an applied voucher, discounts and transport; the conditional columns; the delivery rule; the
// follow-up sentences (trip links, advance, additional charges, automatic counters).
#include "voucher/form/GrabaCabeceraBase.h"
#include "support/ControlesVentana.h"
#include "voucher/form/widgets/GrabacionVentana.h"

namespace {

using voucher::GrabacionDeVentana;

using qxtest::kFactura;
using qxtest::Literal;
using ::testing::HasSubstr;

// The suite adds nothing to its base: the window w, the Cabecera, Corre, Dato and Numero helpers
// and the engine connection are all inherited. The class exists so that the parameterized tests
// and their instantiation share a name.
class GrabaCabecera : public qxtest::GrabaCabeceraBase {};

// The recording time is the server's: the golden texts stop before it.
QString SinHora(const QString& insert) {
  // The recording time is the last value and holds no comma of its own, so the last comma of the
  // sentence is the one before it. With no comma at all the index is -1 and left() returns the
  // whole text, which leaves nothing for the time pattern to match.
  const int i = insert.lastIndexOf(QLatin1Char(','));
  return insert.left(i);
}

// The base case: no origin, discount or carrier code, so TCOrigen, ComprobanteOrigen,
// PorcDescuento3, ImpDescuento3 and TRANSPORTE are missing from the column list. Comparing the
// whole text fixes column order and literal format too: short codes are padded on the left to four
// characters ('   1', '  80'), an empty due date becomes Null without quotes, and 1000 net at 21
// gives 210 of tax and 1210 in total.
TEST_P(GrabaCabecera, FilaSinOrigenNiDescuentosNiTransporte) {
  const QString insert = Cabecera();
  EXPECT_EQ(
      SinHora(insert).toStdString(),
      "INSERT INTO V_MV_CPTE (Fecha,Chofer,FechaEstFin,Recomendado_por,TC,IdComprobante,IdComplemento,Cuenta,"
      "SucursalCuenta,Nombre,DOMICILIO,Localidad,CodigoPostal,IDPROVINCIA,Observaciones,TELEFONO,DOCUMENTOTIPO,"
      "DOCUMENTONUMERO,CondicionIva,IDCOND_CPRA_VTA,ClasePrecio,idmotivocpravta,IdVendedor,IdDeposito,IdLista,"
      "ImporteServicios,ImporteInsumos,ImporteOtrosConceptos,Importe,Importe_S_IVA,AlicIva,ImporteIVA,AlicIvaRec,"
      "ImporteIVARec,AlicIva2,ImporteIVA2,importeImpuestosInternos,ITC,NetoGravado,NetoNoGravado,PorcRecargo,"
      "ExentoIvaServicios,ExentoIvaArticulos,ExentoIvaOtros,Impreso,Devoluciones,NroComprobanteAsociado,Anticipo,"
      "ImpAnticipo,NroAnticipo,RETGAN_Importe,RETIBR_Importe,RETIVA_Importe,M3,BL,KG,FechaEstInicio,"
      "TRANSPORTE_NOMBRE,TRANSPORTE_DOMICILIO,IDPALM,UNEGOCIO_DESTINO,USUARIO,UNEGOCIO,SUCURSAL,NUMERO,LETRA,"
      "EnComodato,AdicionalDMD,SOLICITANTE,hs,FechaHora_Grabacion) VALUES ('15/01/2024','',Null,'','FC',"
      "'000100000045A','0','2101',0,'COMERCIAL LOS ANDES S.A.','SAN MARTIN 450','MENDOZA','5500','   1','',"
      "'0261-420-1111','  80','30715556665','   1','   1',1,'   1',Null,'   1','   1',0,1000,0,1210,1000,21,210,0,0,"
      "0,0,0,0,1000,0,0,0,0,0,0,0,'',0,0,'',0,0,0,0,0,0,'15/01/2024','','','','   1','ADMINISTRADOR','   1',"
      "'0001','00000045','A',0,'','',0");
  // The recording time: the server's date and time, day first.
  EXPECT_THAT(insert.mid(SinHora(insert).size()).toStdString(),
              ::testing::MatchesRegex(",'[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]( [0-9][0-9]:[0-9][0-9]:[0-9][0-9])?'\\)"));
  // The pending field list is released; the sentence runs on the engine.
  EXPECT_FALSE(ModGlobal::EstadoComun::Actual().CamposSQL.Asignada());
  // Running the sentence catches what a text comparison cannot, such as a column the engine does
  // not know. It is an ASSERT because the reads below need the row.
  ASSERT_TRUE(Corre({insert}));
  EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000045A'")),
            1210);
  // No destination unit was set, yet the column is filled, with the same padded value that
  // UNEGOCIO receives.
  EXPECT_EQ(Dato(QStringLiteral("SELECT UNEGOCIO_DESTINO FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000045A'")),
            QStringLiteral("   1"));
}

// The opposite of the base case: origin, discount and carrier each add their columns at a fixed
// place in the list. The inputs are also chosen to be awkward, with apostrophes, texts that are
// too long, a decimal comma and an origin type in lower case, so the golden text shows how each is
// cleaned.
TEST_P(GrabaCabecera, FilaConOrigenDescuentoYTransporte) {
  // The percentage and amount held under the number 2 are written to PorcDescuento3 and
  // ImpDescuento3, as 5 and 50.
  w->Totales().mDescuento2 = 5;
  w->Totales().mImporteDescuento2 = vb::Currency(50);
  // This account is the carrier's code. It adds the TRANSPORTE column, and here the carrier's name
  // and address are filled in as well.
  w->Cabecera.CuentaPrincipal = QStringLiteral("T01");
  w->PoneCampo(QStringLiteral("IdVendedor"), QStringLiteral("1"));
  w->PoneCampo(QStringLiteral("Vencimiento"), QStringLiteral("14/02/2024"));
  // Sixty characters go in and the address comes out cut. Its apostrophe turns into a space,
  // whereas the one in NOMBRE below is doubled and so survives in the stored row.
  w->PoneCampo(QStringLiteral("DOMICILIO"), QStringLiteral("AV. O'HIGGINS 1234 ") + QString(41, QLatin1Char('X')));
  w->PoneCampo(QStringLiteral("NOMBRE"), QStringLiteral("O'BRIEN SRL"));
  // Nine characters are given and the first seven are kept: M5500AB.
  w->PoneCampo(QStringLiteral("CODIGOPOSTAL"), QStringLiteral("M5500ABC9"));
  // The decimal comma has to become a point, giving 1.5. Left as it is, an unquoted 1,5 would read
  // as two values and shift the rest of the row against its columns.
  w->PoneCampo(QStringLiteral("Devoluciones"), QStringLiteral("1,5"));
  w->Entrega.FechaEntrega = QStringLiteral("20/12/2024");
  // The origin type is put in upper case and cut to two letters, so rms is written as 'RM'.
  const QString insert = Cabecera(QStringLiteral("FC"), QStringLiteral("000100000011R"), QStringLiteral("rms"));
  EXPECT_EQ(SinHora(insert).toStdString(),
            "INSERT INTO V_MV_CPTE (Fecha,Chofer,FechaEstFin,Recomendado_por,TC,IdComprobante,IdComplemento,Cuenta,"
            "SucursalCuenta,Nombre,DOMICILIO,Localidad,CodigoPostal,IDPROVINCIA,Observaciones,TELEFONO,DOCUMENTOTIPO,"
            "DOCUMENTONUMERO,CondicionIva,IDCOND_CPRA_VTA,ClasePrecio,idmotivocpravta,IdVendedor,IdDeposito,IdLista,"
            "TCOrigen,ComprobanteOrigen,ImporteServicios,ImporteInsumos,ImporteOtrosConceptos,Importe,Importe_S_IVA,"
            "AlicIva,ImporteIVA,AlicIvaRec,ImporteIVARec,AlicIva2,ImporteIVA2,importeImpuestosInternos,ITC,"
            "NetoGravado,NetoNoGravado,PorcRecargo,PorcDescuento3,ImpDescuento3,ExentoIvaServicios,"
            "ExentoIvaArticulos,ExentoIvaOtros,Impreso,Devoluciones,NroComprobanteAsociado,Anticipo,ImpAnticipo,"
            "NroAnticipo,RETGAN_Importe,RETIBR_Importe,RETIVA_Importe,M3,BL,KG,FechaEstInicio,TRANSPORTE,"
            "TRANSPORTE_NOMBRE,TRANSPORTE_DOMICILIO,IDPALM,UNEGOCIO_DESTINO,USUARIO,UNEGOCIO,SUCURSAL,NUMERO,LETRA,"
            "EnComodato,AdicionalDMD,SOLICITANTE,hs,FechaHora_Grabacion) VALUES ('15/01/2024','','14/02/2024','',"
            "'FC','000100000045A','0','2101',0,'O''BRIEN SRL','AV. O HIGGINS 1234 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX',"
            "'MENDOZA','M5500AB','   1','','0261-420-1111','  80','30715556665','   1','   1',1,'   1','   1','   1',"
            "'   1','RM','000100000011R',0,1000,0,1210,1000,21,210,0,0,0,0,0,0,1000,0,0,5,50,0,0,0,0,1.5,'',0,0,'',0,0,"
            "0,0,0,0,'20/12/2024','T01','TRANSPORTES D ANGELO','San Martin 250  Rosario','','   1','ADMINISTRADOR',"
            "'   1','0001','00000045','A',0,'','',0");
  ASSERT_TRUE(Corre({insert}));
  // The doubled apostrophe is only SQL quoting: the stored name has a single one again.
  EXPECT_EQ(Dato(QStringLiteral("SELECT NOMBRE FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000045A'")),
            QStringLiteral("O'BRIEN SRL"));
  EXPECT_EQ(Numero(QStringLiteral("SELECT DEVOLUCIONES FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000045A'")), 1.5);
}

// Each case changes a few inputs and looks only at the columns they affect, so a new column
// elsewhere in the row does not disturb it. Every sentence is also run on the engine.
TEST_P(GrabaCabecera, ColumnasCondicionalesYValores) {
  struct Caso {
    const char* nombre;
    // Runs after the common data is loaded, so what it sets replaces the common values.
    std::function<void(voucher::FrmMvVentas&)> prepara;
    const char* tc;
    // Values are the SQL text as written, quotes and padding included: "'   1'" is a quoted code,
    // "1" a bare number.
    std::map<std::string, std::optional<std::string>> esperado;  // nullopt: column absent
  };
  const Caso casos[] = {
      {"presupuesto sin fecha de inicio, la fecha de entrega queda la del comprobante",
       [](voucher::FrmMvVentas&) {}, "PR", {{"FechaEstInicio", std::nullopt}}},
      {"moneda visible", [](voucher::FrmMvVentas& v) { qxtest::Control<QComboBox>(v, QStringLiteral("CmbMoneda"))->setVisible(true); }, "FC",
       {{"Moneda", "'   1'"}, {"Cotizacion", "1"}}},
      {"transporte inexistente: nombre y domicilio del lugar de entrega",
       [](voucher::FrmMvVentas& v) {
         // A code with no carrier behind it is still written to TRANSPORTE; only the name and
         // address are taken from elsewhere.
         v.Cabecera.CuentaPrincipal = QStringLiteral("NOEXISTE");
         // The place of delivery is one text split by position. The street takes 21 characters and
         // 79 spaces fill it up to 100, so the first 100 go to the name, trailing spaces included,
         // and the rest to the address, with its apostrophe turned into a space.
         v.Cabecera.LugarEntrega = QStringLiteral("Av. Colon 100 Cordoba") + QString(79, QLatin1Char(' ')) +
                                   QStringLiteral("Piso 2 d'arriba");
       },
       "FC",
       {{"TRANSPORTE", "'NOEXISTE'"},
        {"TRANSPORTE_NOMBRE", "'Av. Colon 100 Cordoba" + std::string(79, ' ') + "'"},
        {"TRANSPORTE_DOMICILIO", "'Piso 2 d arriba'"}}},
      {"banderas de estado independientes",
       [](voucher::FrmMvVentas& v) {
         // All four flags are raised together, so the case fails if one of them keeps another's
         // column from being written.
         v.Comprobante.BloqueadoPorMarkup = true;
         v.Inicio.NPSinAprobar = true;
         v.Inicio.EsDevolucionComodato = true;
         v.Inicio.EsDevolucionProveedores = true;
       },
       "NP",
       {{"BLOQUEADA", "1"}, {"APROBADO", "1"}, {"FINALIZADA", "1"}, {"Complementario", "1"}}},
      {"servidor de punto de venta: sin saldo", [](voucher::FrmMvVentas&) { ModGlobal::Estado().ServidorTPV = true; },
       "FC", {{"hs", std::nullopt}}},
      {"saldo del cliente", [](voucher::FrmMvVentas& v) { v.PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2104")); },
       "FC", {{"hs", "15000"}}},
      {"unidad de destino, exenciones, impresion y chofer",
       [](voucher::FrmMvVentas& v) {
         // The plain digit is padded to '   2'. In the next case the same digit followed by an
         // apostrophe is not padded, only quoted: '2'''.
         v.Inicio.gUnegocioDestino = QStringLiteral("2");
         qxtest::Control<QCheckBox>(v, QStringLiteral("ChkInsumosExentos"))->setChecked(true);
         qxtest::Barra(v, QStringLiteral("TbarImp"))->Buttons(1).SetValue(1);
         v.Entrega.ChoferEntrega = QStringLiteral("1");
         v.Comprobante.ZonaCliente = vb::Variant(QStringLiteral("Z'1"));
       },
       "FC",
       {{"UNEGOCIO_DESTINO", "'   2'"},
        {"ExentoIvaArticulos", "1"},
        {"Impreso", "1"},
        {"Chofer", "'   1'"},
        {"IDPALM", "'Z''1'"}}},
      {"unidad de destino con apostrofo", [](voucher::FrmMvVentas& v) { v.Inicio.gUnegocioDestino = QStringLiteral("2'"); },
       "FC", {{"UNEGOCIO_DESTINO", "'2'''"}}},
      {"clase y vencimiento no validos",
       [](voucher::FrmMvVentas& v) {
         // An empty price class becomes 0, and 31 February, which is no date, becomes Null instead
         // of reaching the engine as text.
         v.PoneCampo(QStringLiteral("CLASEPR"), QString());
         v.PoneCampo(QStringLiteral("Vencimiento"), QStringLiteral("31/02/2024"));
       },
       "FC", {{"ClasePrecio", "0"}, {"FechaEstFin", "Null"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // This flag is global and one of the cases raises it. Unless it is lowered on each pass, the
    // following case, which expects hs, would lose that column.
    ModGlobal::Estado().ServidorTPV = false;
    // A new window for each case keeps the flags and fields of one from leaking into the next.
    w = std::make_unique<voucher::FrmMvVentas>();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
    // The window is never shown, so what tells the currency case apart is the control's own hidden
    // state. It is set here explicitly, and that case reverses it.
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setVisible(false);
    // Must come before prepara; the other way round, the common data could overwrite what the case
    // sets.
    Encabezado();
    c.prepara(*w);
    const QString insert = Cabecera(QString::fromLatin1(c.tc));
    for (const auto& [columna, valor] : c.esperado) {
      const auto v = Literal(insert, columna.c_str());
      // Both sides are optionals, so one comparison covers a missing column, an unexpected one and
      // a wrong value.
      EXPECT_EQ(v ? std::optional<std::string>(v->toStdString()) : std::nullopt, valor) << columna;
    }
    // Building the header must leave a valid delivery date in the window, even for the PR case,
    // where the column itself is not written.
    EXPECT_TRUE(vb::IsDate(vb::Variant(w->Entrega.FechaEntrega)));
    ASSERT_TRUE(Corre({insert})) << c.nombre;
    // All cases save under the same number, so the row is removed before the next one inserts its
    // own. The filter leaves out the type because the cases use FC, PR and NP.
    base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000045A'"));
  }
  ModGlobal::Estado().ServidorTPV = false;
}

TEST_P(GrabaCabecera, ReglaDeReparto) {
  // The first seven fields are the inputs of the delivery rule; the last two are the expected
  // IdReparto, nullopt when the column is absent, and whether the voucher is to be linked to a
  // trip.
  struct Caso {
    bool tildado, descarga;
    const char* tc;
    bool remitoEnReparto;
    const char* caja;
    bool pide;
    std::int16_t nro;
    std::optional<std::string> idReparto;
    bool enlaza;
  };
  // With the box ticked, a 13-character trip number (branch 0001, number 00000003, letter X) gives
  // -2 and a link, while the 12-character one falls back to -1 without a link. Unticked, the
  // number held is written if one is asked for, even 0, and otherwise the column is dropped. It is
  // dropped too when the delivery note is already in a delivery, and in the last row, where a
  // ticked box meets number 5 and none is asked for.
  const Caso casos[] = {
      {true, true, "FC", true, "", false, 0, std::nullopt, false},
      {true, true, "FC", false, "000100000003X", true, 0, "-2", true},
      {true, true, "FC", false, "00010000003X", true, 0, "-1", false},
      {true, false, "RM", false, "", false, 0, "-1", false},
      {false, true, "FC", false, "", true, 7, "7", false},
      {false, true, "FC", false, "", true, 0, "0", false},
      {true, false, "FC", false, "", true, 0, "-1", false},
      {false, true, "FC", false, "", false, 0, std::nullopt, false},
      {true, false, "FC", false, "", false, 0, "-1", false},
      {true, false, "FC", false, "", false, 5, std::nullopt, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.tc << " tildado " << c.tildado << " caja " << c.caja << " nro " << c.nro);
    // The window is shared by all the cases here, so every input in the table is set on each pass,
    // including the false and empty ones.
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(c.tildado);
    w->Entrega.RemitoEnReparto = c.remitoEnReparto;
    qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->setText(QString::fromLatin1(c.caja));
    w->Comprobante.PideNroReparto = c.pide;
    w->Cabecera.IdReparto = c.nro;
    // Filled in by the call below through its last argument; it starts at false so that a true can
    // only come from there.
    bool enlaza = false;
    // Called directly, not through Cabecera, because the test needs the link flag and control over
    // the descarga argument. These sentences are only read, never run, so repeating the voucher
    // number does no harm.
    const QString insert = GrabacionDeVentana(*w)->SentenciaCabecera(QString::fromLatin1(c.tc), QString::fromLatin1(kFactura),
                                                QStringLiteral("1"), QStringLiteral("1"), QString(), QString(),
                                                vb::Currency(1), c.descarga, false, enlaza);
    const auto v = Literal(insert, "IdReparto");
    EXPECT_EQ(v ? std::optional<std::string>(v->toStdString()) : std::nullopt, c.idReparto);
    EXPECT_EQ(enlaza, c.enlaza);
  }
}

TEST_P(GrabaCabecera, ListaConSentenciasDeSeguimiento) {
  // A trip named in the delivery box, an advance consumed, the trip of the command line and the
  // period's additional charges: all in the list, in their order, and all run in one script.
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(true);
  // Together with the ticked box and the 13-character number below, this meets the conditions for
  // IdReparto -2 and a trip link.
  w->Comprobante.PideNroReparto = true;
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->setText(QStringLiteral("000100000003X"));
  w->Totales().mImporteFCAnticipo = vb::Currency(100);
  // The apostrophe checks that this number is quoted when it goes into the UPDATE, where it
  // appears doubled.
  w->Entrega.IdFCAnticipoAplicada = QStringLiteral("0001000000'1A");
  w->Inicio.IdViaje = QStringLiteral("000100000004X");
  w->Entrega.AdicionalesPeriodo = QStringLiteral("202401");
  // The list goes in with one empty entry, which receives the header, and comes back with a new
  // empty one at the end. The size of 7 is therefore six sentences plus that open entry.
  QStringList lista{QString()};
  GrabacionDeVentana(*w)->ActualizaDetalleComprobante(lista, QStringLiteral("FC"), QString::fromLatin1(kFactura), QStringLiteral("1"),
                                 QStringLiteral("1"), QString(), QString(), vb::Currency(1), true, false);
  // An ASSERT, since the lines below index up to position 5.
  ASSERT_EQ(lista.size(), 7);
  EXPECT_TRUE(lista.last().isEmpty());
  EXPECT_THAT(lista[0].toStdString(), HasSubstr("INSERT INTO V_MV_CPTE (Fecha,IdReparto,"));
  EXPECT_EQ(lista[1].toStdString(),
            "Update V_MV_Cpte Set Anticipo = 2 where TC = 'FC' and IdComprobante = '0001000000''1A'");
  EXPECT_EQ(lista[2].toStdString(),
            "DELETE FROM MV_APLICACION WHERE TC='VJ' AND TCO_ORIGEN='FC' AND IDCOMPROBANTE='000100000045A'");
  // The trip typed in the box is split into branch, number and letter, and its link carries the
  // voucher's total, 1210.
  EXPECT_EQ(lista[3].toStdString(),
            " insert into mv_APLICACION (CUENTA,TC , SUCURSAL, NUMERO, LETRA,  TCO_ORIGEN, SUCURSAL_ORIGEN, "
            "NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN)"
            "values('2101', 'VJ'  , '0001' , '00000003' , 'X' , 'FC' , '0001' , '00000045' , 'A' , 1210 , "
            "'000100000003X' , '000100000045A' , '0') ");
  // The command-line trip is linked in the same way but with amount 0. The leading carriage return
  // is part of the sentence.
  EXPECT_EQ(lista[4].toStdString(),
            "\r INSERT INTO MV_APLICACION (CUENTA,TC , SUCURSAL, NUMERO, LETRA,  TCO_ORIGEN, SUCURSAL_ORIGEN, "
            "NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN)"
            "values('2101', 'VJ'  , '0001' , '00000004' , 'X' , 'FC' , '0001' , '00000045' , 'A' , 0 , "
            "'000100000004X' , '000100000045A' , '0') ");
  EXPECT_THAT(lista[5].toStdString(), HasSubstr("UPDATE V_MV_AdicionalesAFacturar"));
  ASSERT_TRUE(Corre(lista));
  // One link for each trip, 3X and 4X: neither replaces the other.
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = 'VJ' AND IDCOMPROBANTE_ORIGEN = '000100000045A'")),
            QStringLiteral("2"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT IDREPARTO FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000045A'")),
            QStringLiteral("-2"));
}

TEST_P(GrabaCabecera, AdicionalesYContadoresAutomaticos) {
  w->Entrega.AdicionalesPeriodo = QStringLiteral("202401");
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_FACTURACIONAUTOMATICA");
  // The program's name alone switches this mode on. If it were not recognised, the counter checks
  // below would fail for a misleading reason, so the test stops here.
  ASSERT_TRUE(voucher::EsFacturacionAutomatica());
  QStringList lista{QString()};
  GrabacionDeVentana(*w)->ActualizaDetalleComprobante(lista, QStringLiteral("FC"), QString::fromLatin1(kFactura), QStringLiteral("1"),
                                 QStringLiteral("1"), QString(), QString(), vb::Currency(1), true, false);
  EXPECT_EQ(lista.last(), QString());
  // The last entry is the open empty one, so the last real sentence is one before it. Anything
  // that moves the counters has to come earlier in the list.
  EXPECT_EQ(lista[lista.size() - 2].toStdString(),
            "UPDATE V_MV_AdicionalesAFacturar SET FACTURADO = 1, OBSERVACIONES = 'FC 000100000045A' WHERE CUENTA = "
            "'2101' AND PERIODO = '202401'");
  ASSERT_TRUE(Corre(lista));
  EXPECT_EQ(Dato(QStringLiteral("SELECT OBSERVACIONES FROM V_MV_ADICIONALESAFACTURAR WHERE CUENTA = '2101'")),
            QStringLiteral("FC 000100000045A"));
  // The two reads separate the account's detail rows: the one with a number of instalments ends at
  // 4, the one with CUOTAS = 0 stands at 0.
  EXPECT_EQ(Dato(QStringLiteral("SELECT NROULTIMACUOTA FROM MA_CUENTAS_AUTOCPTESDET WHERE CUENTA = '2101' AND CUOTAS > 0")),
            QStringLiteral("4"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT NROULTIMACUOTA FROM MA_CUENTAS_AUTOCPTESDET WHERE CUENTA = '2101' AND CUOTAS = 0")),
            QStringLiteral("0"));
  // The value depends on when the test runs, so it is only required to be a date.
  EXPECT_TRUE(vb::IsDate(vb::Variant(Dato(QStringLiteral("SELECT FECHAULTMOV FROM MA_CUENTAS_AUTOCPTES WHERE CUENTA = '2101'")))));
  // The same window under another program name: the list must then contain nothing about the
  // automatic voucher tables. It is inspected but not run.
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  QStringList ventas{QString()};
  GrabacionDeVentana(*w)->ActualizaDetalleComprobante(ventas, QStringLiteral("FC"), QStringLiteral("000100000046A"), QStringLiteral("1"),
                                 QStringLiteral("1"), QString(), QString(), vb::Currency(1), true, false);
  for (const QString& s : ventas) EXPECT_THAT(s.toStdString(), ::testing::Not(HasSubstr("AUTOCPTES")));
}

// Runs every test above once for each engine in kMotores. The golden texts do not vary with the
// parameter, so the sentences must be identical on all of them.
INSTANTIATE_TEST_SUITE_P(Motores, GrabaCabecera, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
