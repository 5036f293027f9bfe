/* A level loader keeps, for each of its layers, a table of pointers to rows of tiles, and finds
   a layer's table through a pointer to the lookup function: kept in a local, a global, a
   member and a parameter, declared ahead, cast to its own type, and measured. */
short ground[3][4];
short sky[2][4];
short (*layers[2][2])[4] = {{&ground[0], &ground[2]}, {&sky[1], &sky[0]}};

short (**layer_rows(int layer))[4] { return layers[layer]; }

short (**(*found)(int))[4];
struct loader { char id; short (**(*find)(int))[4]; } loader;

short tile_at(short (**(*find)(int))[4], int layer, int row, int column);

short tile_at(short (**(*find)(int))[4], int layer, int row, int column) {
    return find(layer)[row][0][column];
}

int main() {
    short (**(*find)(int))[4] = layer_rows;
    ground[2][1] = 5;
    sky[1][3] = 8;
    sky[0][0] = 2;
    found = layer_rows;
    loader.find = layer_rows;
    if ((*find(0)[1])[1] != 5) return 1;
    if (found(1)[0][0][3] != 8) return 2;
    if ((**loader.find(1))[3] != 8) return 3;
    if (tile_at(layer_rows, 1, 1, 0) != 2) return 4;
    if (((short (**(*)(int))[4])loader.find)(0)[1][0][1] != 5) return 5;
    if (sizeof(**find(0)) != sizeof(ground[0])) return 6;
    if (sizeof(*loader.find(0)) != sizeof(layers[0][0])) return 7;
    if (sizeof(short (**(*)(int))[4]) != sizeof(find)) return 8;
    return 0;
}
