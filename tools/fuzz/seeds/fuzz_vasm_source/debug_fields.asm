V       NOP
        .c_start 0100h,12
        .whi_top 0100h,V,1,20
        .local _q,14,r,pc1,u,i,d,i,d,-4+V+0,02h,03h,00h
        .attrib V,1,v,i,s,g,d,d,d,d,0
        .strdef _f,31,v,i,s,2,b,4,3,g,d,d,d,d,00h
