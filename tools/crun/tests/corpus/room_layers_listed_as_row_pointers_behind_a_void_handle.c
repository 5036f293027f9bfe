/* Room layers kept as rows of four tiles, listed in a table of pointers to rows that is handed
   around as a void handle and read back through casts to a pointer to such pointers whose own
   level is named by a word behind its last star ("rowp * banked", "step ** banked",
   "unsigned char (** banked)[4]"); sizeof of each cast and type name is that pointer's. */
typedef unsigned char step[4];
typedef unsigned char (*rowp)[4];

unsigned char floor_tiles[12];
unsigned char wall_tiles[12];
rowp layers[2];
rowp * banked kept;
unsigned char (** banked written)[4];
unsigned char sizes[sizeof(rowp * banked) + sizeof((step ** banked)layers)];

int tile_at(rowp * banked list, int layer, int y, int x)
{
    return list[layer][y][x];
}

int main(void)
{
    void *handle = layers;
    int i;
    for (i = 0; i < 12; ++i) {
        floor_tiles[i] = (unsigned char)(i + 1);
        wall_tiles[i] = (unsigned char)(40 + i);
    }
    layers[0] = (rowp)floor_tiles;
    layers[1] = (step *)wall_tiles;
    if (sizeof((rowp * banked)handle) != sizeof(kept) || sizeof((step ** banked)handle) != sizeof(kept))
        return 1;
    if (sizeof(unsigned char (** banked)[4]) != sizeof(written) || sizeof(sizes) != 2 * sizeof(kept))
        return 2;
    kept = (rowp * banked)handle;
    if (kept[0][2][3] != 12 || kept[1][0][1] != 41)
        return 3;
    if (((step ** banked)handle)[1][2][0] != 48 || (*(unsigned char (** banked)[4])handle)[1][1] != 6)
        return 4;
    if (tile_at((rowp * banked)handle, 1, 1, 2) != 46 || tile_at((step ** banked)layers, 0, 0, 0) != 1)
        return 5;
    ((rowp * banked)handle)[0][1][1] = 99;
    if (floor_tiles[5] != 99)
        return 6;
    return 0;
}
