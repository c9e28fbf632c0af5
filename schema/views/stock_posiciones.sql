-- The stock balance of each article by deposit, warehouse position and lot, in the unit of its
-- movements' base quantity: every movement row summed. A row without position holds the
-- deposit's balance outside the positions.
CREATE VIEW AC_SALDOSLAYOUT AS
  SELECT IDDEPOSITO AS iddeposito, IDARTICULO AS idarticulo, IDPOSICION AS idposicion, NROLOTE AS nrolote,
    ISNULL(IDUNIDADBASE, IDUNIDAD) AS idunidadbase, SUM(ISNULL(CANTIDADUD, CANTIDAD)) AS saldo
  FROM V_MV_STOCK
  GROUP BY IDDEPOSITO, IDARTICULO, IDPOSICION, NROLOTE, ISNULL(IDUNIDADBASE, IDUNIDAD);
